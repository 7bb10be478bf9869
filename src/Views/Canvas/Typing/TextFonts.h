#pragma once

#include <QCoro/QCoroTask>
#include <QFont>
#include <QMap>
#include <QObject>

class APIClient;

/// The preview's own font files, loaded into the application so that text typed in place looks as it is drawn.
class TextFonts : public QObject {
    Q_OBJECT

public:
    /// A font that a title or a text layer can have, by the id that its style stores.
    struct Option {
        QString id;
        QString name;
        QList<int> weights;
    };

    explicit TextFonts(APIClient& client);

    static const QList<Option>& options();

    /// Does nothing while a load runs or once Nunito is held. A file that fails is left out silently.
    QCoro::Task<> load();

    /// The held face nearest to `weight`, where 0 means the heaviest; the system's font while there is none.
    QFont font(const QString& id, double weight, int pixelSize) const;
    /// The family in which the preview letters Arabic script, for which the two fonts have no letters. Empty until it
    /// is held.
    QString arabicFamily() const { return m_arabic.isEmpty() ? QString() : m_arabic.first(); }

signals:
    void loaded();

private:
    /// Font families by weight.
    using Faces = QMap<int, QString>;

    QCoro::Task<> loadFace(QString file, Faces* faces, int weight);

    APIClient& m_client;
    Faces m_nunito;
    Faces m_openRunde;
    Faces m_arabic;
    bool m_isLoading = false;
};
