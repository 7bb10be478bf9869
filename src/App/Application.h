#pragma once

#include "Net/APIClient.h"
#include "Net/ImageStore.h"
#include "State/Chat/ChatThreads.h"
#include "State/Editor/EditorModel.h"
#include "State/Editor/EditorSession.h"
#include "State/Generation/Agent/AIToolFinder.h"
#include "State/Generation/GenerationModel.h"
#include "State/Library/AppModel.h"
#include "State/Library/DeviceCapture.h"
#include "State/Library/GalleryModel.h"
#include "State/Library/Updater.h"
#include "Views/Canvas/Typing/TextFonts.h"
#include "Views/Common/Services.h"
#include "Views/Common/SheetPresenter.h"
#include "Views/Shell/QuitState.h"

#include <QQmlApplicationEngine>

class QQuickWindow;

/// Builds the models, hands each its collaborators and opens the main window.
class Application {
public:
    /// What lies around the application, and what a test replaces.
    struct Surroundings {
        LocalBackend& backend;
        Carrier& carrier;
        Settings& settings;
        FileDialogs& dialogs;
        AIToolFinder::Places toolPlaces = AIToolFinder::Places::standard();
        DeviceCapture::Options deviceTools = DeviceCapture::Options::standard();
        Updater::Options updates = Updater::Options::standard();
    };

    explicit Application(const Surroundings& surroundings);

    Services& services() { return m_services; }
    /// Every way out of the application goes through it.
    QuitState& quitting() { return m_quitting; }

    /// Shows the main window, which opens the library. Null if its QML cannot be loaded.
    QQuickWindow* openWindow();
    /// For quitting: stops the AI tools and sends the edits that still wait for their save, for at most a few seconds.
    QCoro::Task<> shutDown();
    /// For a process that ends without its event loop, as when the display goes away: sends the edits that still wait
    /// from a thread of its own, and returns once they are stored or a few seconds have passed.
    void sendUnsentWithoutEventLoop();

private:
    APIClient m_client;
    ImageStore m_images;
    TextFonts m_fonts;
    AIToolFinder m_tools;
    DeviceCapture m_devices;
    Updater m_updater;
    AppModel m_app;
    SheetPresenter m_sheets;
    GalleryModel m_gallery;
    EditorModel m_editor;
    EditorSession m_editorSession;
    GenerationModel m_generation;
    ChatThreads m_chats;
    Services m_services;
    QuitState m_quitting;
    // Last, so that the views go first.
    QQmlApplicationEngine m_engine;
};
