/*
 * Holds the fields and edits that the sheets for adding and changing an app share. Name and link
 * are written directly through their properties, the texts and platforms go into `m_profile`, and
 * subclasses read these members when they submit.
 */
#pragma once

#include "Views/Sheets/Apps/AppProfile.h"
#include "Views/Sheets/SheetState.h"

/// The fields that adding an app and editing one have in common.
class AppFormState : public SheetState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Make the state of one of the two sheets")
    Q_PROPERTY(QString name MEMBER m_name NOTIFY changed)
    Q_PROPERTY(QString link MEMBER m_link NOTIFY changed)
    Q_PROPERTY(bool hasLink READ hasLink NOTIFY changed)
    /// Raw values, iOS first.
    Q_PROPERTY(QStringList platforms READ platforms NOTIFY changed)
    Q_PROPERTY(QString about READ about WRITE setAbout NOTIFY changed)
    Q_PROPERTY(QString audience READ audience WRITE setAudience NOTIFY changed)
    Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY changed)
    Q_PROPERTY(QStringList categories READ categories CONSTANT)
    // All three are empty without a folder.
    Q_PROPERTY(QString codeFolder READ codeFolder NOTIFY changed)
    Q_PROPERTY(QString folderName READ folderName NOTIFY changed)
    Q_PROPERTY(QString folderParent READ folderParent NOTIFY changed)

public:
    bool hasLink() const;
    QStringList platforms() const { return m_profile.platformNames(); }
    QString about() const { return m_profile.about; }
    // Kept as typed, spaces included, so that typing is not disturbed; `toJson` does the trimming.
    void setAbout(const QString& about) { change(m_profile.about, about); }
    QString audience() const { return m_profile.audience; }
    void setAudience(const QString& audience) { change(m_profile.audience, audience); }
    QString category() const { return m_profile.category; }
    void setCategory(const QString& category) { change(m_profile.category, category); }
    static QStringList categories() { return AppProfile::categories(); }
    // The optional becomes a plain string here. Code that must tell "no folder" apart reads
    // `m_codeFolder`.
    QString codeFolder() const { return m_codeFolder.value_or(""); }
    QString folderName() const;
    QString folderParent() const;

    Q_INVOKABLE void togglePlatform(const QString& name);
    Q_INVOKABLE void chooseFolder() { askForFolder(); }
    // Counts as an edit like choosing one, so a save passes on the missing folder instead of
    // leaving the stored one alone.
    Q_INVOKABLE void removeFolder() { editFolder(std::nullopt); }

protected:
    // Asked only when a selected platform is switched off. An override that returns false keeps
    // the platform.
    virtual bool canRemovePlatform() const { return true; }

    QString m_name;
    // As typed; both sheets trim it before they send it.
    QString m_link;
    AppProfile m_profile;
    std::optional<QString> m_codeFolder;
    /// The user chose or removed a folder here. Otherwise the stored one stays, even one whose disk is not mounted.
    bool m_isFolderEdited = false;

private:
    QCoro::Task<> askForFolder();
    // Sets the folder and `m_isFolderEdited` together. A folder loaded from the library must not
    // come through here, or it would count as the user's edit.
    void editFolder(const std::optional<QString>& folder);
};
