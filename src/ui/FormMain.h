// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <filesystem>
#include <memory>

#include "game/ports/GameView.h"
#include "game/ports/PlatformPorts.h"
#include "ui/FormMainControls.h"
#include "ui/board/CellFaces.h"
#include "ui/boxes/GuidePages.h"
#include "ui/boxes/ProgressBox.h"
#include "ui/links/ReportingLinks.h"

namespace glossimo {

class BoardBackground;
class FormAbout;
class Game;
class Links;
class Screens;
class WindowTimer;
class WindowZoom;
struct WindowPictures;

// What the main window hands on to the rules, besides itself and its own background and
// timer, the browser behind its links (a page it cannot open is reported in the message
// area), and the screens it sizes and places itself on.
struct FormMainPorts : PlatformPorts {
    Links& links;
    const Screens& screens;
};

// The game's main window. It shows what the rules tell it (GameView) and forwards every
// action of the player to them. The game's files are read and written in `workDir`, which
// also holds the player's guide. The reading of dropped files runs behind its progress box
// (see ProgressBox).
//
// Keys that work anywhere in the window, each doing what its control does: F2 and Ctrl+N
// the start button, H the hint button, F1 opens the player's guide, Ctrl+H the progress
// history (as do a click on the record panel and the background menu), Ctrl+Q closes the window.
// Ctrl+= and Ctrl+- choose the zoom, as a right click on the background does; the window is drawn
// at the zoom at once, and at start-up at the stored one, or the largest that fits its screen.
class FormMain : public QWidget, public GameView {
    Q_OBJECT

  public:
    FormMain(const FormMainPorts& ports, const std::filesystem::path& workDir,
             QWidget* parent = nullptr);
    // Writes the settings, with the window's position.
    ~FormMain() override;

    // Loads the settings, records, catalogue and level list into the controls and starts
    // the music; the window is complete before this runs.
    void Start();

    // The media player has finished or cut short a play.
    void MusicNotified();

    // Closes the game as the close button does, when the session ends or the game is told to
    // stop: without opening the web page that closing shows, and ending every event loop so
    // that an open message box does not hold the game up. The settings are written when the
    // window is destroyed, as always.
    void CloseForSessionEnd();
    // True once CloseForSessionEnd has run: a stop that came while a start-up box was up
    // leaves the window unshown.
    bool ClosedForSessionEnd() const { return !openClosingPage_; }

    // A later start of the game asked for this window: it comes to the front, once shown.
    void BringToFront();
    // Another program added to the catalogue: the library list reads it again.
    void CatalogueChanged();
    // The first frame is on the screen: the memory of cards opens (see Game::OpenMemory).
    void OpenMemory();

    const FormMainControls& Controls() const { return controls_; }
    const Game& CurrentGame() const { return *game_; }

    void ShowCell(int index, const BoardCell& cell) override;
    void RoundDealt() override;
    void ShowPanel(StatusPanel panel, const QString& text) override;
    void ShowMessage(const QString& text, MessageColour colour) override;
    void ShowSetup(const Setup& setup) override;
    void SetCaption(const QString& caption) override;
    void UseSkin(int skin) override;
    // A stored position on no screen (a monitor was unplugged) puts the window back on the
    // primary screen; an edge beyond the screen moves it in.
    void MoveWindow(WindowPosition position) override;
    WindowPosition CurrentWindowPosition() const override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    // The frame is known once the window is shown; the window is placed again to count it.
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Files dragged onto the window are imported as word libraries.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void SetUpWindow();
    void ShowPictures(const WindowPictures& shown);
    void ConnectSetupControls();
    void ConnectOptionControls();
    void ConnectButtons();
    void ConnectBoard();
    void ConnectShortcuts();
    // Zoom, the progress history and the closing page, on a right click on the background.
    void AddBackgroundMenu();
    void OpenAbout();
    void OpenHistory();

    FormMainControls controls_;
    CellFaces faces_;
    GuidePages guide_;
    std::unique_ptr<ReportingLinks> links_;
    std::filesystem::path historyFile_;
    BoardBackground* background_ = nullptr;
    WindowTimer* disappearTimer_ = nullptr;
    ProgressBox progressBox_{this};
    std::unique_ptr<Game> game_;
    std::unique_ptr<WindowZoom> zoom_;
    bool openClosingPage_ = true;
};

}  // namespace glossimo
