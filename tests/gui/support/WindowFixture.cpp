// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFixture.h"

#include <QLabel>
#include <QTest>
#include <fstream>
#include <iterator>

#include "ui/FontSubstitutes.h"
#include "ui/WindowTimer.h"
#include "ui/background/BoardBackground.h"
#include "ui/board/BoardPanel.h"
#include "ui/board/CellPanel.h"
#include "ui/panels/MessageArea.h"
#include "ui/panels/TextLabel.h"

namespace glossimo::test {

namespace {

std::string Utf8(const QString& text) {
    return text.toStdString();
}

}  // namespace

// Each test gets its own working folder and home. The folder holds a two-library catalogue, the
// libraries themselves and a settings file.
void WindowFixture::SetUp() {
    RegisterFontSubstitutes();
    ASSERT_TRUE(folder_.isValid());
    ASSERT_TRUE(home_.isValid());
    // The real HOME is kept so that TearDown can put it back.
    savedHome_ = qgetenv("HOME");
    qputenv("HOME", home_.path().toLocal8Bit());
    WriteCatalogue({kLibrary, kSecondLibrary});
    WriteLibrary(kLibrary, NumberedLines(36));
    // The second library numbers its 18 pairs from 101, so its texts never clash with the first
    // library's 36.
    WriteLibrary(kSecondLibrary, NumberedLines(18, 101));
    settings.hintDelay = false;
    settings.music = false;
    // Index 0 selects the first catalogued library.
    settings.wordLib = 0;
    WriteSettings(settings);
}

void WindowFixture::TearDown() {
    // Destroying the window before HOME is restored keeps anything it writes on destruction inside
    // the scratch home.
    form_.reset();
    qputenv("HOME", savedHome_);
}

void WindowFixture::WriteFile(const std::filesystem::path& relative, std::string_view bytes) const {
    player_.WriteFile(relative, bytes);
}

std::string WindowFixture::ReadFile(const std::filesystem::path& relative) const {
    // Reads the whole file as raw bytes. A file that cannot be opened yields an empty string.
    std::ifstream in(WorkDir() / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Records each "word/meaning" line both ways, so PartnerOf works from either side. A line with no
// slash maps to itself, because npos + 1 wraps to 0.
void WindowFixture::WriteLibrary(const QString& name, const QStringList& lines) {
    for (const QString& text : lines) {
        const std::string line = text.toStdString();
        const auto slash = line.find('/');
        partnerOf_[line.substr(0, slash)] = line.substr(slash + 1);
        partnerOf_[line.substr(slash + 1)] = line.substr(0, slash);
    }
    player_.WriteLibrary(name, lines);
}

void WindowFixture::WriteCatalogue(const QStringList& names) const {
    player_.WriteCatalogue(names);
}

void WindowFixture::WriteSettings(const Settings& stored) const {
    player_.WriteSettings(stored);
}

QStringList WindowFixture::NumberedLines(int count, int first) {
    return PlayerFolder::NumberedLines(count, first);
}

void WindowFixture::Launch() {
    // The window is built on the fixture's fakes and the working folder. A second Launch replaces
    // the previous window.
    form_ = std::make_unique<FormMain>(
        FormMainPorts{{dialogs, sounds, speech, music, clock, random}, links, screens}, WorkDir());
    form_->Start();
    form_->show();
}

void WindowFixture::Close() {
    form_->close();
    form_.reset();
}

QLabel* WindowFixture::CellLabel(int index) const {
    return Controls().board->Cell(index)->textLabel();
}

void WindowFixture::ClickCell(int index) {
    Click(CellLabel(index));
}

std::string WindowFixture::CellText(int index) const {
    return Utf8(CellLabel(index)->text());
}

std::vector<int> WindowFixture::VisibleCells() const {
    std::vector<int> visible;
    for (int i = 0; i < kCellCount; ++i) {
        if (Controls().board->Cell(i)->isVisible()) visible.push_back(i);
    }
    return visible;
}

// Returns the first visible cell showing exactly `text`, or -1 if none does.
int WindowFixture::CellShowing(std::string_view text) const {
    for (int i : VisibleCells()) {
        if (CellText(i) == text) return i;
    }
    return -1;
}

std::string WindowFixture::PartnerOf(const std::string& text) const {
    // at() throws std::out_of_range for a text written by no library.
    return partnerOf_.at(text);
}

void WindowFixture::Click(QWidget* widget, Qt::MouseButton button) {
    QTest::mouseClick(widget, button);
}

void WindowFixture::ClearBoard() {
    // The guard caps the loop at kCellCount passes, so a board that stops emptying cannot loop
    // forever; the assertion after the loop then fails. Each pass clicks the first visible cell
    // and then the cell showing its partner.
    for (int guard = 0; guard < kCellCount && !VisibleCells().empty(); ++guard) {
        const int word = VisibleCells().front();
        const int meaning = CellShowing(PartnerOf(CellText(word)));
        ASSERT_GE(meaning, 0) << "no partner for " << CellText(word);
        ClickCell(word);
        ClickCell(meaning);
    }
    ASSERT_TRUE(VisibleCells().empty());
}

void WindowFixture::EndFade() {
    BoardBackground& background = Background();
    // Stops after 1000 ticks at most, so a fade that never ends fails the assertion instead of
    // hanging.
    for (int tick = 0; tick < 1000 && background.IsFading(); ++tick) background.Tick();
    ASSERT_FALSE(background.IsFading());
}

BoardBackground& WindowFixture::Background() const {
    // Returns the first BoardBackground child found under the window.
    return *form_->findChild<BoardBackground*>();
}

WindowTimer& WindowFixture::DisappearTimer() const {
    // The disappearance timer is found by its object name, "TimerDisappear".
    return *form_->findChild<WindowTimer*>("TimerDisappear");
}

std::string WindowFixture::PanelText(const char* name) const {
    return Utf8(Find<QLabel>(name)->text());
}

std::string WindowFixture::MessageText() const {
    return Utf8(Controls().messageArea->Label()->text());
}

}  // namespace glossimo::test
