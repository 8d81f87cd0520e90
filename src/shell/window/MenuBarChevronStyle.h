#pragma once

#include <QProxyStyle>

// The desktop's style with one change: the chevron a menu bar shows when its menus do not fit
// is drawn here. Qt's own is a PNG read by an image reader that loads every image plug-in
// before it looks at the file, which took a tenth of the program's start.
class MenuBarChevronStyle : public QProxyStyle
{
    Q_OBJECT
public:
    explicit MenuBarChevronStyle(const QString& baseStyleName);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
