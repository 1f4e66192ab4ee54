#include "ui/menus/ZoomMenu.h"

#include <QActionGroup>
#include <QMenu>
#include <QShortcut>
#include <QWidget>

#include "game/Game.h"
#include "settings/ZoomSetting.h"

namespace glossimo {

ZoomMenu::ZoomMenu(QWidget* window, Game& game)
    : QObject(window), window_(window), game_(game), menu_(new QMenu(window)) {
    menu_->setObjectName("ZoomMenu");
    menu_->setTitle(QStringLiteral("放大"));
    auto* steps = new QActionGroup(menu_);
    for (const int percent : kZoomSteps) {
        QAction* action = menu_->addAction(QStringLiteral("放大 %1%").arg(percent));
        action->setCheckable(true);
        action->setData(percent);
        steps->addAction(action);
        connect(action, &QAction::triggered, this, [this, percent] { Choose(percent); });
    }
    menu_->setToolTipsVisible(true);
    menu_->setToolTip(QStringLiteral("下次启动时生效（Ctrl+= 放大，Ctrl+- 缩小）"));
    window->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(window, &QWidget::customContextMenuRequested, this, &ZoomMenu::Popup);
    const std::pair<QKeySequence, int> keys[] = {{QKeySequence(Qt::CTRL | Qt::Key_Equal), 1},
                                                 {QKeySequence(Qt::CTRL | Qt::Key_Plus), 1},
                                                 {QKeySequence(Qt::CTRL | Qt::Key_Minus), -1}};
    for (const auto& [key, direction] : keys) {
        new QShortcut(key, window,
                      [this, direction] { Choose(StepZoom(game_.Zoom(), direction)); });
    }
}

void ZoomMenu::Popup(const QPoint& at) {
    if (window_->childAt(at)) return;
    ShowChecked();
    menu_->popup(window_->mapToGlobal(at));
}

void ZoomMenu::Choose(int percent) {
    game_.ZoomChosen(percent);
    ShowChecked();
}

void ZoomMenu::ShowChecked() {
    for (QAction* action : menu_->actions()) {
        action->setChecked(action->data().toInt() == game_.Zoom());
    }
}

}  // namespace glossimo
