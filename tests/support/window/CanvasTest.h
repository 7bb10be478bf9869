#pragma once

#include "State/Editor/EditorModel.h"
#include "support/window/WindowTest.h"

/// A test of the editor in the real window, on an iOS set with the pages "home" and "list" in English and Arabic.
class CanvasTest : public WindowTest {
protected:
    CanvasTest();

    /// Stores the home page's English title and its style, launches, and waits for the preview's boxes.
    void open(const QString& title, const QJsonValue& style = QJsonObject());

    /// Waits until the preview has reported the object, and until the window has come to rest.
    CanvasBox boxOf(const CanvasSelection& object);
    QPointF centerOf(const CanvasSelection& object);
    /// Preview points per composite pixel.
    double scale();
    /// What the canvas shows.
    QImage canvasPicture();

    QString set;
};
