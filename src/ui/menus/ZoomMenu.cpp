// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menus/ZoomMenu.h"

#include <QActionGroup>
#include <QMenu>
#include <QShortcut>
#include <QWidget>

#include "game/Game.h"
#include "settings/ZoomSetting.h"
#include "ui/screen/WindowZoom.h"

namespace glossimo {

namespace {

// Formats a size as width×height, such as "1280×770".
QString SizeText(const QSize& size) {
    return QStringLiteral("%1×%2").arg(size.width()).arg(size.height());
}

// Why a step cannot be chosen: "放大 200% 时窗口需要 1506×1042，屏幕只有 1280×770".
QString TooLargeText(const WindowZoom& zoom, int percent) {
    // The two-argument arg fills %2 and %3 in one pass.
    return QStringLiteral("放大 %1% 时窗口需要 %2，屏幕只有 %3")
        .arg(percent)
        .arg(SizeText(zoom.OuterSize(percent)), SizeText(zoom.ScreenArea().size()));
}

}  // namespace

ZoomMenu::ZoomMenu(QMenu* menu, QWidget* window, Game& game, WindowZoom& zoom)
    : QObject(menu), game_(game), zoom_(zoom) {
    // The group is a child of this object and exclusive by default, so at most one step shows a
    // tick.
    auto* group = new QActionGroup(this);
    for (const int percent : kZoomSteps) {
        QAction* action = menu->addAction(QStringLiteral("放大 %1%").arg(percent));
        action->setCheckable(true);
        action->setData(percent);
        group->addAction(action);
        steps_.push_back(action);
        // Menu items and keys both go through Choose, so the fit check happens in one place.
        connect(action, &QAction::triggered, this, [this, percent] { Choose(percent); });
    }
    // The steps are refreshed each time the menu opens, since both the zoom and the fit can change
    // between openings.
    connect(menu, &QMenu::aboutToShow, this, &ZoomMenu::ShowSteps);
    // Ctrl+= and Ctrl++ both step up, so a step up works whether or not + needs Shift on the
    // keyboard.
    const std::pair<QKeySequence, int> keys[] = {{QKeySequence(Qt::CTRL | Qt::Key_Equal), 1},
                                                 {QKeySequence(Qt::CTRL | Qt::Key_Plus), 1},
                                                 {QKeySequence(Qt::CTRL | Qt::Key_Minus), -1}};
    for (const auto& [key, direction] : keys) {
        // The shortcuts are children of the window, so they work anywhere in it; each asks
        // StepZoom for the step next to the current one.
        new QShortcut(key, window,
                      [this, direction] { Choose(StepZoom(zoom_.Percent(), direction)); });
    }
}

void ZoomMenu::Choose(int percent) {
    // A step that does not fit changes nothing: neither the stored choice nor the window. The game
    // records the choice before the window is redrawn at it.
    if (zoom_.Fits(percent)) {
        game_.ZoomChosen(percent);
        zoom_.Apply(percent);
    }
    // Runs in either case, because clicking an item ticks it by itself; this puts the tick back on
    // the step actually in use.
    ShowSteps();
}

void ZoomMenu::ShowSteps() {
    for (QAction* action : steps_) {
        const int percent = action->data().toInt();
        const bool fits = zoom_.Fits(percent);
        action->setEnabled(fits);
        action->setToolTip(fits ? QStringLiteral("Ctrl+= 放大，Ctrl+- 缩小")
                                : TooLargeText(zoom_, percent));
        // Ticks follow zoom_.Percent(), the step the window is drawn at, not the last item
        // clicked.
        action->setChecked(percent == zoom_.Percent());
    }
}

}  // namespace glossimo
