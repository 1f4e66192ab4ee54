// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QGlyphRun>
#include <QImage>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>

#include "ShippedLib.h"
#include "TextFit.h"
#include "game/board/BoardCell.h"
#include "game/texts/Messages.h"
#include "library/Catalogue.h"
#include "library/WordLibrary.h"
#include "ui/FontSubstitutes.h"
#include "ui/board/CellPanel.h"
#include "ui/panels/MessageArea.h"
#include "ui/panels/TextLabel.h"

namespace glossimo::test {
namespace {

// Registers the font substitutes before any text is placed, so layouts pick up the substituted
// faces.
class CellText : public ::testing::Test {
  protected:
    CellText() { RegisterFontSubstitutes(); }

    // Places the text as a deal does, bold as a new player's options are.
    void Place(const QString& text, CellRole kind) {
        // Builds a visible, bold cell as the board shows it, coloured by role, with no picture
        // behind the text.
        BoardCell shown;
        shown.text = text;
        shown.kind = kind;
        shown.visible = true;
        shown.bold = true;
        shown.colour = kind == CellRole::Word ? kWordColour : kMeaningColour;
        cell.showCell(shown, QPixmap());
    }

    // The faces that draw the characters from..from+length of the cell's text, as it is laid
    // out for painting.
    QSet<QString> FacesDrawing(int from, int length) const {
        // LayOut fills the layout exactly as painting uses it. The glyph runs over the range then
        // name the faces actually used, lower-cased and deduplicated by the set.
        QTextLayout layout;
        cell.textLabel()->LayOut(layout);
        QSet<QString> faces;
        for (const QGlyphRun& run : layout.glyphRuns(from, length)) {
            faces.insert(run.rawFont().familyName().toLower());
        }
        return faces;
    }

    CellPanel cell{1, nullptr};
};

TEST_F(CellText, LatinLettersComeFromALatinFaceAndChineseFromTheChineseFace) {
    // The Latin sample mixes easily confused shapes such as l, I, 1, O and 0.
    const QString latin = QStringLiteral("tell Ill1 O0");
    Place(latin + QStringLiteral(" 告诉"), CellRole::Word);
    const QSet<QString> latinFaces = FacesDrawing(0, latin.size());
    // Starts after the Latin text plus the space that separates it from the two Chinese
    // characters.
    const QSet<QString> chineseFaces = FacesDrawing(latin.size() + 1, 2);
    ASSERT_FALSE(latinFaces.isEmpty());
    ASSERT_FALSE(chineseFaces.isEmpty());
    // The two sets must not overlap: no face may draw both the Latin and the Chinese part.
    EXPECT_FALSE(latinFaces.intersects(chineseFaces))
        << "Latin from " << latinFaces.values().join(", ").toStdString() << ", Chinese from "
        << chineseFaces.values().join(", ").toStdString();

    // A pure-Chinese meaning must use the same face set as the Chinese part of the mixed word.
    Place(QStringLiteral("告诉"), CellRole::Meaning);
    EXPECT_EQ(FacesDrawing(0, 2), chineseFaces) << "mixed and pure Chinese share one face";

    Place(latin, CellRole::Word);
    // Grabs the label and looks for at least one pure blue pixel, showing the Latin word really
    // reaches the screen.
    const QImage drawn = cell.textLabel()->grab().toImage();
    bool inked = false;
    for (int y = 0; y < drawn.height() && !inked; ++y) {
        for (int x = 0; x < drawn.width() && !inked; ++x) {
            inked = drawn.pixelColor(x, y) == QColor(0, 0, 255);
        }
    }
    EXPECT_TRUE(inked) << "the word is drawn in the cell";
}

// Every word and meaning of the libraries a new player gets shows whole in its cell: long
// phrases and meanings wrap, none is cut at the bottom, no English word is split.
TEST_F(CellText, ShippedWordsAndMeaningsFitTheirCells) {
    // Walks every library in the catalogue, placing each word and each meaning in its own role.
    // Every text that ShowsWholeText rejects is gathered, so one failure lists all offenders.
    Catalogue catalogue(ShippedLibFolder());
    ASSERT_TRUE(catalogue.Reload());
    std::vector<std::string> cut;
    int placed = 0;
    for (const QString& name : catalogue.Names()) {
        const std::optional<QStringList> lines = LoadWordLibrary(ShippedLibFolder(), name);
        ASSERT_TRUE(lines.has_value()) << name.toStdString();
        for (const QString& line : *lines) {
            const WordPair pair = SplitWordPair(line);
            for (const auto& [text, kind] : {std::pair{pair.word, CellRole::Word},
                                             std::pair{pair.meaning, CellRole::Meaning}}) {
                Place(text, kind);
                ++placed;
                if (!ShowsWholeText(*cell.textLabel())) {
                    cut.push_back(text.toStdString());
                }
            }
        }
    }
    // Guards against passing with nothing checked when no library line was loaded.
    EXPECT_GT(placed, 0);
    EXPECT_EQ(cut, std::vector<std::string>{});
}

// Checks the first-start hint and each library's final-result text, built with the same fixed
// values for every library so the library name is what varies, in the message area's label.
TEST(MessageAreaText, LongestMessagesShowWhole) {
    RegisterFontSubstitutes();
    MessageArea area(nullptr);
    Catalogue catalogue(ShippedLibFolder());
    ASSERT_TRUE(catalogue.Reload());
    QStringList messages{Texts().firstStartHint};
    for (const QString& name : catalogue.Names()) {
        messages.push_back(FinalResultText(name, {99999, 2160, 2160, 99999}));
    }
    for (const QString& message : messages) {
        area.Show(message, MessageArea::kInfoColour);
        EXPECT_TRUE(ShowsWholeText(*area.Label())) << message.toStdString();
    }
}

}  // namespace
}  // namespace glossimo::test
