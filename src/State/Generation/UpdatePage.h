#pragma once

#include "State/Generation/PageSlot.h"

/// An existing page to redraw after the app's code changed.
struct UpdatePage {
    /// A part of the app that lies on the page as a layer.
    struct Component {
        QString asset;
        /// The path of its current picture.
        QString image;
        /// In composite pixels.
        QSize size;
    };

    QString id;
    QString name;
    /// The source file that its screen was found in.
    std::optional<QString> file;
    QList<PageSlot> screenSlots;
    /// The path of a picture of its current screen.
    std::optional<QString> reference;
    QList<Component> components;
};
