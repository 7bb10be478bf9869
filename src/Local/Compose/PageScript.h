#pragma once

#include "Local/Compose/PageVariant.h"
#include "Local/Compose/Plan.h"

class CoreJS;
class SetDocuments;
struct Context;

/// The core script's answers about one variant of a page. Each call waits for the script and throws what it throws.
class PageScript {
public:
    /// What a composite depends on besides the set's documents. Times are milliseconds since 1970.
    struct NameInputs {
        bool isUploaded = false;
        bool hasBackground = false;
        std::optional<double> backgroundMtimeMs;
        std::optional<double> overlayMtimeMs;
        std::optional<double> screenMtimeMs;
        std::optional<double> calloutAspect;
    };

    /// What a composite shows besides the set's documents, in the script's forms; null stands for "none".
    struct Contents {
        QString pageLabel;
        QJsonValue phone;
        QJsonValue hero;
        QJsonValue background;
        QJsonValue overlay;
        QJsonObject layerUris;
    };

    PageScript(Context& context, const PageVariant& variant);
    PageScript(Context& context, const PageVariant& variant, const SetDocuments& documents);

    Plan plan(bool isUploaded) const;

    /// A built-in screen for the renderer and for the preview; nothing when the script has no such screen.
    std::optional<QString> pageHtml(const QString& builtin) const;
    std::optional<QString> previewHtml(const QString& builtin) const;

    QString compositeName(const NameInputs& inputs) const;
    QString compositeHtml(const Contents& contents) const;

private:
    QJsonObject arguments(const QJsonObject& more) const;

    CoreJS& m_core;
    PageVariant m_variant;
    QJsonObject m_documents;
};
