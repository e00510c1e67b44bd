// The application's style: the platform's own, except that the menu bar's
// overflow arrow is read only when it is first drawn. Reading it at once would
// make Qt load every image-format plug-in to ask which of them reads the arrow's
// PNG file, on the way to the first frame, although the arrow shows only when
// the menus do not fit the window.
#pragma once

#include <QProxyStyle>

class DeferredIconStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Without a base style, the platform's default one (as QProxyStyle makes it).
    explicit DeferredIconStyle(QStyle *base = nullptr);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
