#pragma once

#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The type styles.
class Typo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QFont display READ display CONSTANT)
    Q_PROPERTY(QFont title READ title CONSTANT)
    Q_PROPERTY(QFont body READ body CONSTANT)
    Q_PROPERTY(QFont bodyEmphasis READ bodyEmphasis CONSTANT)
    Q_PROPERTY(QFont control READ control CONSTANT)
    Q_PROPERTY(QFont caption READ caption CONSTANT)
    Q_PROPERTY(QFont section READ section CONSTANT)
    Q_PROPERTY(QFont numeric READ numeric CONSTANT)
    Q_PROPERTY(QFont mono READ mono CONSTANT)

public:
    /// The interface's face, for a size that no style has.
    Q_INVOKABLE static QFont font(int size, int weight = QFont::Normal);
    /// `font`, or for a text in a script that must be shaped and that its faces lack, such as a language's own name
    /// in Devanagari, `font` with a face of that script first. Qt tries each face that a font names for each script,
    /// and prints a warning for each that cannot shape it before it falls back to one that can.
    Q_INVOKABLE static QFont forText(QFont font, const QString& text);

    static QFont display();
    static QFont title() { return font(15, QFont::DemiBold); }
    static QFont body() { return font(13); }
    static QFont bodyEmphasis() { return font(13, QFont::Medium); }
    static QFont control() { return font(12, QFont::Medium); }
    static QFont caption() { return font(11); }
    static QFont section();
    static QFont numeric();
    static QFont mono();
};
