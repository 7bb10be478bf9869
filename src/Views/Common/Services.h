#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class AIToolFinder;
class APIClient;
class AppModel;
class ChatThreads;
class Carrier;
class DeviceCapture;
class EditorModel;
class FileDialogs;
class GalleryModel;
class GenerationModel;
class ImageStore;
class LocalBackend;
class Settings;
class SheetPresenter;
class TextFonts;
class Updater;

/// Everything that views work with. `Application` owns these objects, and they outlive every view.
struct Collaborators {
    LocalBackend& backend;
    Carrier& carrier;
    Settings& settings;
    FileDialogs& dialogs;
    APIClient& client;
    ImageStore& images;
    TextFonts& fonts;
    AIToolFinder& tools;
    DeviceCapture& devices;
    Updater& updater;
    SheetPresenter& sheets;
    AppModel& app;
    GalleryModel& gallery;
    EditorModel& editor;
    GenerationModel& generation;
    ChatThreads& chats;
};

/// The collaborators as one object that QML can hand down, but not look into, except to open a sheet.
class Services : public QObject, public Collaborators {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes it")
    Q_MOC_INCLUDE("Views/Common/SheetPresenter.h")
    Q_PROPERTY(SheetPresenter* sheets READ sheetPresenter CONSTANT)

public:
    explicit Services(const Collaborators& collaborators)
        : Collaborators(collaborators)
    {
    }

    SheetPresenter* sheetPresenter() const { return &sheets; }
};
