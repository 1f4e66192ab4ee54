// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>
#include <QWidget>

#include "ui/boxes/GuidePages.h"

class QLabel;

namespace glossimo {

class Links;

// The About window: the game's name, its makers and links into the player's guide. Every
// click on the main window's About button makes a new one, centred on the screen and kept
// above the other windows; closing it only hides it.
class FormAbout : public QWidget {
    Q_OBJECT

  public:
    FormAbout(const GuidePages& pages, Links& links, QWidget* owner);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void AddLogo();
    QLabel* AddLabel(const QString& name, const QRect& rect, const QString& caption);
    void AddLink(const QString& name, const QRect& rect, const QString& caption,
                 const QUrl& address);
    void AddLinks(const GuidePages& pages);
    void AddFooter();
    void CentreOnScreen();

    Links& links_;
    bool centred_ = false;
};

}  // namespace glossimo
