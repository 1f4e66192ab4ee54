// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menus/VoiceMenu.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QMenu>
#include <map>

namespace glossimo {
namespace {
// The voices that come with the flite engine.
const std::map<QString, QString>& KnownVoices() {
    // Built once, on first use. Several names can share one description, as kal and kal16 do.
    static const std::map<QString, QString> known = {
        {"slt", QStringLiteral("美式英语 女声")},   {"rms", QStringLiteral("美式英语 男声")},
        {"kal", QStringLiteral("美式英语 男声")},   {"kal16", QStringLiteral("美式英语 男声")},
        {"awb", QStringLiteral("苏格兰英语 男声")},
    };
    return known;
}
}  // namespace

QString VoiceItemText(const QString& name) {
    // A name not in the table, such as a voice installed separately, is shown as it stands.
    const auto known = KnownVoices().find(name);
    if (known == KnownVoices().end()) return name;
    return QStringLiteral("%1（%2）").arg(known->second, name);
}

QMenu* BuildVoiceMenu(const VoiceChoice& voices, QWidget* parent,
                      const std::function<void(const QString&)>& choose) {
    auto* menu = new QMenu(parent);
    menu->setObjectName("VoiceMenu");
    // A new menu is built on every right click, so each one deletes itself when it closes instead
    // of piling up under its parent.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The group is exclusive by default, so ticking one voice unticks the others.
    auto* group = new QActionGroup(menu);
    for (const QString& name : voices.installed) {
        QAction* item = menu->addAction(VoiceItemText(name));
        item->setCheckable(true);
        // When inUse matches no installed name, no item starts ticked.
        item->setChecked(name == voices.inUse);
        item->setData(name);
        group->addAction(item);
        // Captures name by value for each item. The menu is the connection's context, so the
        // connection ends when the menu is deleted.
        QObject::connect(item, &QAction::triggered, menu, [choose, name] { choose(name); });
    }
    return menu;
}

void AttachVoiceMenu(QCheckBox* box, std::function<VoiceChoice()> offer,
                     std::function<void(const QString&)> choose) {
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(box, &QWidget::customContextMenuRequested, box,
                     [box, offer = std::move(offer), choose = std::move(choose)](QPoint at) {
                         // Asks for the voices at the moment of the click, so voices installed or
                         // removed since the last click show up.
                         const VoiceChoice voices = offer();
                         // With no voices installed, a right click opens nothing.
                         if (voices.installed.isEmpty()) return;
                         BuildVoiceMenu(voices, box, choose)->popup(box->mapToGlobal(at));
                     });
}

}  // namespace glossimo
