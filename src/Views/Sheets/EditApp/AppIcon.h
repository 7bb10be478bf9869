#pragma once

#include <QCoro/QCoroTask>
#include <QImage>

/// A picture made into an app's icon: its middle square, 512 pixels wide.
struct AppIcon {
    QByteArray png;
    QImage image;

    /// Works off the calling thread. Throws `Error` for a file that is no picture.
    static QCoro::Task<AppIcon> fromFile(QString path);
};
