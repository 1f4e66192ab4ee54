// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QMenu>
#include <QStringList>

#include "WindowFixture.h"
#include "settings/WordBookSetting.h"

namespace glossimo::test {
namespace {

// The library box's context menu makes the library it shows the word book, and stops it.
class WordBookMenuTest : public WindowFixture {
  protected:
    // A right click on the library box: the menu it opened last.
    QMenu* OpenMenu() {
        // Emitting the box's signal runs the same handler a right click would, with no real mouse
        // event; the point is in the box's own coordinates. The menu is looked up by object name
        // among the box's children.
        DropDownList* box = Controls().comboLib;
        emit box->customContextMenuRequested(QPoint(5, 5));
        const QList<QMenu*> menus = box->findChildren<QMenu*>("WordBookMenu");
        // Takes the last of the matching children, so the newest menu is returned even if earlier
        // ones are still parented to the box; returns null when none was made.
        return menus.isEmpty() ? nullptr : menus.last();
    }
    static QStringList Texts(const QMenu& menu) {
        QStringList texts;
        // Keeps the actions' order, so comparing lists checks the order of the entries as well as
        // their texts.
        for (const QAction* item : menu.actions()) texts << item->text();
        return texts;
    }
    static QMenu* Counts(const QMenu& menu) { return menu.findChild<QMenu*>("WordBookCounts"); }
    static QAction* Item(const QMenu& menu, const QString& text) {
        for (QAction* item : menu.actions()) {
            if (item->text() == text) return item;
        }
        return nullptr;
    }
    // Closes the window first, then reads the settings file in the work folder, so the result is
    // what the window left on disk; nullopt means no word book is stored.
    std::optional<WordBookPlan> StoredBook() {
        Close();
        return ReadWordBook(*LoadSettingsFile(WorkDir() / kSettingsFileName));
    }
};

TEST_F(WordBookMenuTest, SetsTheShownLibraryWithItsCountAndStopsIt) {
    Launch();
    QMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    // Before any word book is set, the menu has only the entry that sets one.
    EXPECT_EQ(Texts(*menu), QStringList{"设为我的词书…"}) << "nothing to stop yet";
    QMenu* counts = Counts(*menu);
    ASSERT_NE(counts, nullptr);
    EXPECT_TRUE(counts->isEnabled());
    QList<int> offered;
    for (const QAction* item : counts->actions()) {
        offered << item->data().toInt();
        EXPECT_FALSE(item->isChecked());
    }
    // The counts are multiples of nine from 9 to 90, and none is checked before a choice is made.
    EXPECT_EQ(offered, (QList<int>{9, 18, 27, 36, 45, 54, 63, 72, 81, 90}));

    // Item returns null when no entry has that text, so a changed label fails here rather than
    // silently.
    Item(*counts, QStringLiteral("每天 27 个新词"))->trigger();
    EXPECT_TRUE(MessageText().starts_with("《测试词库》设为我的词书，每天 27 个新词"))
        << MessageText();

    menu = OpenMenu();
    EXPECT_EQ(Texts(*menu), (QStringList{"设为我的词书…", "不再使用词书"}));
    EXPECT_TRUE(Item(*Counts(*menu), QStringLiteral("每天 27 个新词"))->isChecked());
    // StoredBook closes the window, so the check on the stored book must come after the checks on
    // the menu.
    EXPECT_EQ(StoredBook(), (WordBookPlan{QString::fromUtf8(kLibrary), 27}));

    // The window was closed by StoredBook; after relaunching, the stop entry is there because the
    // stored word book is read back at start.
    Launch();
    Item(*OpenMenu(), QStringLiteral("不再使用词书"))->trigger();
    EXPECT_EQ(MessageText(), "不再使用词书《测试词库》");
    EXPECT_EQ(StoredBook(), std::nullopt);
}

}  // namespace
}  // namespace glossimo::test
