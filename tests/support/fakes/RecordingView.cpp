// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingView.h"

namespace glossimo::test {
namespace {
// Each known colour has its own name, and any other colour is logged as "other".
const char* ColourName(Rgb colour) {
    if (colour == kWordColour) return "word";
    if (colour == kMeaningColour) return "meaning";
    if (colour == kSelectionColour) return "selected";
    return "other";
}

const char* PanelName(StatusPanel panel) {
    // The names are indexed by the panel's enum value, so their order must follow StatusPanel's.
    static const char* const names[] = {"Level", "Ratio",   "Hinter", "Score",
                                        "Error", "TimeUse", "Record"};
    return names[static_cast<int>(panel)];
}
}  // namespace

void RecordingView::ShowCell(int index, const BoardCell& cell) {
    // Logged as, e.g., "cell:5:shown:normal:word": visibility, then face (highlight or normal),
    // then colour name.
    log_.Add("cell:" + std::to_string(index) + ":" + (cell.visible ? "shown" : "hidden") + ":" +
             (cell.face == CellFace::Highlight ? "highlight" : "normal") + ":" +
             ColourName(cell.colour));
}

void RecordingView::ShowPanel(StatusPanel panel, const QString& text) {
    // The latest text of each panel is kept by its index, besides the logged event.
    panels_[static_cast<int>(panel)] = text.toStdString();
    log_.Add(std::string("panel:") + PanelName(panel) + ":" + text.toStdString());
}

void RecordingView::ShowMessage(const QString& text, MessageColour colour) {
    message = text.toStdString();
    // Only Info gets "info:"; any other colour is logged as "error:". `message` keeps just the
    // last text.
    log_.Add((colour == MessageColour::Info ? "info:" : "error:") + message);
}

void RecordingView::ShowSetup(const Setup& shown) {
    // A copy of the setup shown last is kept for the test to inspect.
    setup = shown;
    log_.Add("setup");
}

void RecordingView::SetCaption(const QString& caption) {
    log_.Add("caption:" + caption.toStdString());
}

void RecordingView::UseSkin(int skin) {
    log_.Add("skin:" + std::to_string(skin));
}

void RecordingView::MoveWindow(WindowPosition moved) {
    // The latest position is kept, and only its left and top go into the log.
    position = moved;
    log_.Add("move:" + std::to_string(moved.left) + "," + std::to_string(moved.top));
}

}  // namespace glossimo::test
