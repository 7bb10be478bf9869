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
    AppModel& app;
    GalleryModel& gallery;
    EditorModel& editor;
    GenerationModel& generation;
    ChatThreads& chats;
};

/// The collaborators as one object that QML can hand down, but not look into.
class Services : public QObject, public Collaborators {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes it")

public:
    explicit Services(const Collaborators& collaborators)
        : Collaborators(collaborators)
    {
    }
};
