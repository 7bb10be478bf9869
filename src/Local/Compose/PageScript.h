#pragma once

#include "Local/Compose/PageVariant.h"
#include "Local/Compose/Plan.h"
#include "Local/Storage/Rows.h"

class CoreJS;
class SetDocuments;
struct Context;

/// The core script's answers about one variant of a page. Each call waits for the script and throws what it throws.
class PageScript {
public:
    /// What a composite depends on besides the set's documents. Times are milliseconds since 1970.
    struct NameInputs {
        bool hasBackground = false;
        std::optional<double> backgroundMtimeMs;
        std::optional<double> overlayMtimeMs;
        std::optional<double> screenMtimeMs;
        std::optional<double> calloutAspect;
    };

    /// What a composite shows besides the set's documents, in the script's forms; null stands for "none".
    struct Contents {
        QJsonValue phone;
        QJsonValue hero;
        QJsonValue background;
        QJsonValue overlay;
        QJsonObject layerUris;
    };

    PageScript(Context& context, const PageVariant& variant, const PageRow& row);
    PageScript(Context& context, const PageVariant& variant, const PageRow& row, const SetDocuments& documents);

    Plan plan() const;

    /// A built-in screen for the renderer and for the preview; nothing when the script has no such screen.
    std::optional<QString> pageHtml() const;
    std::optional<QString> previewHtml() const;

    QString compositeName(const NameInputs& inputs) const;
    QString compositeHtml(const Contents& contents) const;

private:
    QJsonObject arguments(const QJsonObject& more = {}) const;

    CoreJS& m_core;
    PageVariant m_variant;
    PageRow m_row;
    QJsonObject m_documents;
};
