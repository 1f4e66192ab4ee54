// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FormMain.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <functional>

#include "game/Game.h"
#include "records/HistoryFile.h"
#include "ui/Pictures.h"
#include "ui/SetupMirror.h"
#include "ui/WindowPictures.h"
#include "ui/WindowTimer.h"
#include "ui/accessibility/AccessibleWidgets.h"
#include "ui/background/BoardBackground.h"
#include "ui/board/BoardImage.h"
#include "ui/board/BoardPanel.h"
#include "ui/board/CellPanel.h"
#include "ui/boxes/FormAbout.h"
#include "ui/history/HistoryWindow.h"
#include "ui/menus/BackgroundMenu.h"
#include "ui/menus/VoiceMenu.h"
#include "ui/menus/WordBookMenu.h"
#include "ui/menus/ZoomMenu.h"
#include "ui/panels/DropDownList.h"
#include "ui/panels/MessageArea.h"
#include "ui/panels/PanelButton.h"
#include "ui/panels/WidgetLook.h"
#include "ui/screen/WindowZoom.h"

namespace glossimo {

namespace {

// The fixed client size, the same 753 by 521 as the outer BevelBK frame that BuildFormMainControls
// lays at 0,0.
constexpr QSize kClientSize{753, 521};
// Where SetUpWindow first moves the window; WindowZoom is given it too.
constexpr QPoint kFormPosition{19, 7};
// One second between ticks of the TimerDisappear timer, each of which goes to
// Game::DisappearTimerFired.
constexpr int kDisappearDelayMs = 1000;
// shown.backgrounds is handed to BoardBackground as it is, so the build fails if the two counts
// differ.
static_assert(WindowPictures::kBackgroundCount == BoardBackground::kSourceCount);

// The local files among what is dragged; links to elsewhere are not files to import.
std::vector<std::filesystem::path> LocalFiles(const QMimeData* data) {
    std::vector<std::filesystem::path> files;
    for (const QUrl& url : data->urls()) {
        // Non-local URLs, such as http links, are skipped; a local path goes through toStdString,
        // which gives UTF-8.
        if (url.isLocalFile()) files.emplace_back(url.toLocalFile().toStdString());
    }
    return files;
}

// CustomizeWindowHint drops the default decorations, so only the hints listed here apply; no
// maximize button is asked for.
constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

}  // namespace

FormMain::FormMain(const FormMainPorts& ports, const std::filesystem::path& workDir,
                   QWidget* parent)
    : QWidget(parent, kWindowFlags),
      guide_(GuidePages::In(workDir)),
      historyFile_(workDir / kHistoryFileName) {
    // Runs first, before any control of the window is created.
    InstallAccessibleWidgets();
    // The pictures are loaded through a future while the window and its controls are built; get()
    // below blocks until they are ready.
    std::future<WindowPictures> loading = WindowPictures::LoadMeanwhile();
    SetUpWindow();
    controls_ = BuildFormMainControls(this);
    // Needs the message area, so it must come after BuildFormMainControls.
    links_ = std::make_unique<ReportingLinks>(ports.links, *controls_.messageArea);
    const WindowPictures shown = loading.get();
    // Needs controls_ built, since it sets the logo, the message backdrop and the board cursor.
    ShowPictures(shown);
    background_ = new BoardBackground(shown.backgrounds, this);
    // The board image keeps a pointer to background_'s picture; both are children of this window.
    controls_.board->Image()->ShowPicture(&background_->BoardPicture());
    disappearTimer_ = new WindowTimer("TimerDisappear", kDisappearDelayMs, this);
    // Game is handed the background, the timer and the progress box, so it is made after them and
    // before any Connect call captures it.
    game_ = std::make_unique<Game>(
        Ports{ports, *this, *background_, *disappearTimer_, progressBox_}, workDir);
    // Each Connect step takes a reference to *game_, so all of them must follow its creation.
    ConnectSetupControls();
    ConnectOptionControls();
    ConnectButtons();
    ConnectBoard();
    ConnectShortcuts();
    zoom_ = std::make_unique<WindowZoom>(this, ports.screens, kFormPosition);
    // Comes last, since ZoomMenu needs both *game_ and *zoom_.
    AddBackgroundMenu();
}

FormMain::~FormMain() {
    // Runs in the destructor body, while every member and child widget still exists; game_ and the
    // other members are destroyed only after it returns.
    game_->Shutdown();
}

void FormMain::SetUpWindow() {
    setObjectName("FormMain");
    setFixedSize(kClientSize);
    move(kFormPosition);
    // Without this, dragEnterEvent and dropEvent are never called.
    setAcceptDrops(true);
    look::SetBackground(this, look::kMoneyGreen);
    setFont(look::PixelFont(look::kSong, 11, false));
}

void FormMain::ShowPictures(const WindowPictures& shown) {
    setWindowIcon(QIcon(QPixmap::fromImage(shown.icon)));
    controls_.imageLogo->setPixmap(QPixmap::fromImage(shown.logo));
    controls_.messageArea->SetBackdrop(shown.messageBackdrop);
    controls_.board->UseCursor(pictures::GlassCursor(shown.cursor));
    // Replaces the whole CellFaces, so the skin chosen before must be set again through UseSkin.
    faces_ = CellFaces(shown.skins, shown.highlight);
}

void FormMain::Start() {
    game_->Start();
    // Comes after game_->Start, which loads the settings, so game_->Zoom() reflects the stored
    // choice.
    zoom_->Apply(zoom_->Fitting(game_->Zoom()));
}

void FormMain::dragEnterEvent(QDragEnterEvent* event) {
    // The drop is accepted only when at least one local file is dragged; otherwise dropEvent is
    // not delivered.
    if (!LocalFiles(event->mimeData()).empty()) event->acceptProposedAction();
}

void FormMain::dropEvent(QDropEvent* event) {
    const std::vector<std::filesystem::path> files = LocalFiles(event->mimeData());
    // Nothing is accepted or imported when no local file is found.
    if (files.empty()) return;
    event->acceptProposedAction();
    game_->FilesDropped(files);
}

void FormMain::MusicNotified() {
    game_->MusicNotified();
}

void FormMain::ConnectSetupControls() {
    // The lambdas below hold a reference to the Game object, which stays valid as long as game_
    // owns it; this as context ties every connection to the window.
    Game& game = *game_;
    // activated is emitted only when the user picks an item, not when code sets the index.
    connect(controls_.comboLib, &QComboBox::activated, this,
            [&game](int index) { game.LibraryChosen(index); });
    connect(controls_.comboLevel, &QComboBox::activated, this,
            [&game](int index) { game.LevelChoiceChosen(index); });
    // A switch toggles both buttons, one off and one on; only the one turned on reports its mode.
    connect(controls_.rbStudy, &QRadioButton::toggled, this, [&game](bool checked) {
        if (checked) game.StudyModeChosen();
    });
    connect(controls_.rbMatch, &QRadioButton::toggled, this, [&game](bool checked) {
        if (checked) game.MatchModeChosen();
    });
    connect(controls_.btnAdd, &PanelButton::clicked, this, [&game] { game.AddLevelClicked(); });
    connect(controls_.btnDel, &PanelButton::clicked, this, [&game] { game.RemoveLevelClicked(); });
    AttachWordBookMenu(
        controls_.comboLib, [&game] { return game.WordBookOffered(); },
        [&game](int newWordsPerDay) { game.WordBookChosen(newWordsPerDay); },
        [&game] { game.WordBookStopped(); });
    // All three lists report their opening to the same Game handler.
    for (DropDownList* list :
         {controls_.comboLib, controls_.comboLevel, controls_.comboBlockStyle}) {
        connect(list, &DropDownList::dropDownOpened, this, [&game] { game.DropDownOpened(); });
    }
}

void FormMain::ConnectOptionControls() {
    Game& game = *game_;
    // Each option box is paired with the Game member it calls; clicked, unlike toggled, is not
    // emitted when code calls setChecked.
    const std::pair<QCheckBox*, void (Game::*)(bool)> options[] = {
        {controls_.checkDelay, &Game::HintDelayToggled},
        {controls_.checkBold, &Game::FontBoldToggled},
        {controls_.checkBoldChn, &Game::FontBoldChnToggled},
        {controls_.checkTTS, &Game::SpeechToggled},
        {controls_.checkMusic, &Game::MusicToggled},
    };
    for (const auto& [box, handler] : options) {
        connect(box, &QCheckBox::clicked, this,
                [&game, handler = handler](bool checked) { (game.*handler)(checked); });
    }
    connect(controls_.comboBlockStyle, &QComboBox::activated, this,
            [&game](int index) { game.BlockStyleChosen(index); });
    AttachVoiceMenu(
        controls_.checkTTS, [&game] { return game.SpeechVoices(); },
        [&game](const QString& name) { game.VoiceChosen(name); });
}

void FormMain::ConnectButtons() {
    Game& game = *game_;
    connect(controls_.buttonStart, &PanelButton::clicked, this, [&game] { game.StartClicked(); });
    connect(controls_.buttonHint, &PanelButton::clicked, this, [&game] { game.HintClicked(); });
    connect(controls_.buttonAbout, &PanelButton::clicked, this, &FormMain::OpenAbout);
    connect(controls_.buttonFormat, &QPushButton::clicked, this,
            [&game] { game.FormatLibraryClicked(); });
}

void FormMain::ConnectBoard() {
    Game& game = *game_;
    connect(controls_.board, &BoardPanel::cellClicked, this,
            [&game](int index) { game.CellClicked(index); });
    connect(controls_.board, &BoardPanel::boardPressed, this,
            [&game](bool rightButton) { game.BoardPressed(rightButton); });
    connect(disappearTimer_, &WindowTimer::ticked, this, [&game] { game.DisappearTimerFired(); });
    // qOverload picks the argument-free update(), so every new board picture repaints the board
    // image.
    connect(background_, &BoardBackground::boardPictureChanged, controls_.board->Image(),
            qOverload<>(&QWidget::update));
    connect(background_, &BoardBackground::fadeFinished, this, [&game] { game.FadeFinished(); });
}

void FormMain::ConnectShortcuts() {
    PanelButton* start = controls_.buttonStart;
    PanelButton* hint = controls_.buttonHint;
    // The start and hint keys press their buttons, so each key does exactly what a click on that
    // control does.
    const std::pair<QKeySequence, std::function<void()>> keys[] = {
        {QKeySequence(Qt::Key_F2), [start] { start->click(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_N), [start] { start->click(); }},
        {QKeySequence(Qt::Key_H), [hint] { hint->click(); }},
        {QKeySequence(Qt::Key_F1), [this] { links_->Open(guide_.home); }},
        {QKeySequence(Qt::CTRL | Qt::Key_H), [this] { OpenHistory(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); }},
    };
    // The window owns each shortcut; the default window context makes it work wherever the focus
    // is inside the window.
    for (const auto& [key, action] : keys) new QShortcut(key, this, action);
    // Release clicks on the record panel are caught in eventFilter.
    controls_.StatusPanelLabel(StatusPanel::Record)->installEventFilter(this);
}

void FormMain::AddBackgroundMenu() {
    // The BackgroundMenu is parented to this window; its Menu() gathers the zoom entries, then the
    // history and closing-page items.
    QMenu* menu = (new BackgroundMenu(this))->Menu();
    new ZoomMenu(menu, this, *game_, *zoom_);
    menu->addSeparator();
    connect(menu->addAction(QStringLiteral("进度历史（Ctrl+H）")), &QAction::triggered, this,
            &FormMain::OpenHistory);
    QAction* closingPage = menu->addAction(QStringLiteral("退出时打开词库主页"));
    closingPage->setCheckable(true);
    Game& game = *game_;
    // The check mark is read from Game each time the menu opens instead of being kept in step
    // separately.
    connect(menu, &QMenu::aboutToShow, closingPage,
            [closingPage, &game] { closingPage->setChecked(game.OpensClosingPage()); });
    connect(closingPage, &QAction::triggered, this,
            [&game](bool on) { game.ClosingPageToggled(on); });
}

bool FormMain::eventFilter(QObject* watched, QEvent* event) {
    const bool recordClicked = watched == controls_.StatusPanelLabel(StatusPanel::Record) &&
                               event->type() == QEvent::MouseButtonRelease &&
                               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    // Only a left-button release on the record panel opens the history.
    if (recordClicked) OpenHistory();
    // The base filter lets the event go on to the label as usual.
    return QWidget::eventFilter(watched, event);
}

void FormMain::OpenHistory() {
    // Any history window already open is closed first, so the new one shows the memory as it is
    // now.
    for (HistoryWindow* open : findChildren<HistoryWindow*>()) open->close();
    auto* history = new HistoryWindow(historyFile_, this);
    history->ShowMemory(game_->MemoryFigures());
    // After a library is removed, the figures are read again and shown in the same window.
    connect(history, &HistoryWindow::RemoveLibraryAsked, this,
            [this, history](const QString& library) {
                game_->RemoveFromMemoryAsked(library);
                history->ShowMemory(game_->MemoryFigures());
            });
    // The history window is fitted into the screen area WindowZoom reports.
    history->FitInto(zoom_->ScreenArea());
    history->show();
    history->activateWindow();
}

void FormMain::OpenAbout() {
    // Each click makes a new About box; closeEvent closes every one still open.
    auto* about = new FormAbout(guide_, *links_, this);
    about->show();
}

void FormMain::CloseForSessionEnd() {
    // Stops closeEvent from opening the libraries page and makes ClosedForSessionEnd return true.
    openClosingPage_ = false;
    // An import stops within a megabyte of reading or unpacking, and writes nothing.
    progressBox_.CancelRunning();
    // close() runs closeEvent first; exit(0) then ends the main loop and any nested one.
    close();
    // A message box may be open in its own event loop; every loop ends.
    QCoreApplication::exit(0);
}

void FormMain::BringToFront() {
    // A window not yet shown stays hidden.
    if (!isVisible()) return;
    // Clears only the minimized bit, keeping any other window state.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void FormMain::CatalogueChanged() {
    game_->CatalogueChanged();
}

void FormMain::OpenMemory() {
    game_->OpenMemory();
}

void FormMain::closeEvent(QCloseEvent* event) {
    // The libraries page opens only on an ordinary close and only when the game's setting asks for
    // it.
    if (openClosingPage_ && game_->OpensClosingPage()) links_->Open(guide_.libraries);
    // About and history windows are closed together with the main window.
    for (FormAbout* about : findChildren<FormAbout*>()) about->close();
    for (HistoryWindow* history : findChildren<HistoryWindow*>()) history->close();
    event->accept();
}

void FormMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Places the window again at its current position now that it is shown.
    zoom_->Place(pos());
}

void FormMain::ShowCell(int index, const BoardCell& cell) {
    // The picture comes from faces_, chosen by cell.face; before any UseSkin it is a null pixmap.
    controls_.board->Cell(index)->showCell(cell, faces_.Face(cell.face));
}

void FormMain::RoundDealt() {
    controls_.board->StartKeyboardPlay();
}

void FormMain::ShowPanel(StatusPanel panel, const QString& text) {
    controls_.StatusPanelLabel(panel)->setText(text);
}

void FormMain::ShowMessage(const QString& text, MessageColour colour) {
    // Error takes the error colour; every other colour shows as info.
    controls_.messageArea->Show(text, colour == MessageColour::Error ? MessageArea::kErrorColour
                                                                     : MessageArea::kInfoColour);
}

void FormMain::ShowSetup(const Setup& setup) {
    MirrorSetup(controls_, setup);
}

void FormMain::SetCaption(const QString& caption) {
    setWindowTitle(caption);
}

void FormMain::UseSkin(int skin) {
    faces_.UseSkin(skin);
}

void FormMain::MoveWindow(WindowPosition position) {
    // Goes through WindowZoom rather than move(), so its screen handling applies.
    zoom_->Place({position.left, position.top});
}

WindowPosition FormMain::CurrentWindowPosition() const {
    // For a top-level window x() and y() give the frame's top-left, the same origin pos() gives to
    // Place.
    return {x(), y()};
}

}  // namespace glossimo
