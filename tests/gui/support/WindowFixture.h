// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "PlayerFolder.h"
#include "fakes/EventLog.h"
#include "fakes/FixedScreens.h"
#include "fakes/IdleMusic.h"
#include "fakes/ListeningSpeech.h"
#include "fakes/RecordingLinks.h"
#include "fakes/RecordingSounds.h"
#include "fakes/ScriptedDialogs.h"
#include "fakes/SteppingClock.h"
#include "fakes/SteppingRandom.h"
#include "settings/Settings.h"
#include "ui/FormMain.h"
#include "ui/board/BoardPanel.h"
#include "ui/board/CellPanel.h"
#include "ui/panels/DropDownList.h"
#include "ui/panels/MessageArea.h"
#include "ui/panels/PanelButton.h"

namespace glossimo {
class BoardBackground;
class WindowTimer;
}  // namespace glossimo

namespace glossimo::test {

// The main window on fakes at its edges, in a fresh working folder with a scratch home.
// The folder holds a catalogue of two libraries, "测试词库" (36 numbered pairs) and
// "第二词库" (18), and a settings file that selects the first, with music and the
// disappearance delay off. The folder's names and lines are given as QString, other texts
// in UTF-8.
class WindowFixture : public ::testing::Test {
  protected:
    static constexpr const char* kLibrary = "测试词库";
    static constexpr const char* kSecondLibrary = "第二词库";

    void SetUp() override;
    void TearDown() override;

    std::filesystem::path WorkDir() const { return folder_.path().toStdString(); }
    void WriteFile(const std::filesystem::path& relative, std::string_view bytes) const;
    std::string ReadFile(const std::filesystem::path& relative) const;
    void WriteLibrary(const QString& name, const QStringList& lines);
    void WriteCatalogue(const QStringList& names) const;
    void WriteSettings(const Settings& stored) const;
    // "word01/意思01" ... in order, from `first`.
    static QStringList NumberedLines(int count, int first = 1);

    // Creates the window, runs its start-up and shows it.
    void Launch();
    // Destroys the window, which writes the settings.
    void Close();
    FormMain& Form() { return *form_; }
    const FormMainControls& Controls() const { return form_->Controls(); }
    template <typename Widget = QWidget>
    Widget* Find(const QString& name) const {
        return form_->findChild<Widget*>(name);
    }

    // The text label of cell `index`, as the player sees it.
    QLabel* CellLabel(int index) const;
    std::string CellText(int index) const;
    std::vector<int> VisibleCells() const;
    int CellShowing(std::string_view text) const;
    std::string PartnerOf(const std::string& text) const;

    void Click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton);
    void ClickCell(int index);
    // Clicks each word on the board and then its meaning, until the board is empty.
    void ClearBoard();
    // Runs the background fade to its end, as its timer would.
    void EndFade();
    BoardBackground& Background() const;
    WindowTimer& DisappearTimer() const;
    std::string PanelText(const char* name) const;
    std::string MessageText() const;

    EventLog log;  // what the dialogs and sounds did, in order
    ScriptedDialogs dialogs{log};
    RecordingSounds sounds{log};
    ListeningSpeech speech;
    IdleMusic music;
    SteppingClock clock;
    SteppingRandom random;
    RecordingLinks links;
    FixedScreens screens;
    Settings settings;  // what SetUp writes to Config.ini

  private:
    QTemporaryDir folder_;
    PlayerFolder player_{WorkDir()};
    QTemporaryDir home_;
    QByteArray savedHome_;
    std::map<std::string, std::string> partnerOf_;
    std::unique_ptr<FormMain> form_;
};

}  // namespace glossimo::test
