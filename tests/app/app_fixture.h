/*
 * A test base for tests that need the full window. It extends AuthFixture with the program's real
 * dependency wiring and adds recording doubles for launching, exiting and file picking, plus a
 * key-file data protector. It also gives helpers to open the window, sign in and answer
 * confirmations. Each action helper ends with flushDeletions, so objects the window deletes later
 * are gone before the test looks again. router() and every helper that reads m_view need
 * openWindow to have run.
 */
#pragma once

#include <memory>
#include <vector>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "app/app_view.h"
#include "app/dialogs/confirmation_dialog.h"
#include "app/router/app_router.h"
#include "app/startup/composition_root.h"
#include "core/app_config.h"
#include "core/service_locator.h"
#include "features/accounts/auth_fixture.h"
#include "platform/external_launcher.h"
#include "platform/key_file_data_protector.h"
#include "platform/process_exit.h"
#include "support/deferred_deletions.h"
#include "support/local_update_manifest.h"
#include "support/recording_file_picker.h"
#include "support/recording_launcher.h"

// Stands in for ProcessExit: each requested exit code is appended to codes instead of ending the
// process, so a test can check which codes were asked for and in what order.
class RecordingExit : public ProcessExit {
public:
    void exit(int code) override { codes.push_back(code); }
    std::vector<int> codes;
};

// The window as start-up builds it, over a real database and preferences file: the service
// locator filled by the composition root, with a recording launcher and process exit and the
// update manifest on 127.0.0.1.
class AppFixture : public AuthFixture {
protected:
    // Handed to AuthFixture as the wiring step; it runs the program's own configureDependencies
    // over preferences and a database inside the fixture's temporary folder.
    static void wireProgram(ServiceLocator& services, const TempFolder& folder)
    {
        configureDependencies(services, testPreferences(folder), testDatabase(folder));
    }

    // m_updateManifest is built from the locator by its member initializer, before this body
    // registers the launcher, exit, picker and protector. The protector keeps its key in drive.key
    // inside the temporary folder.
    AppFixture() : AuthFixture(&wireProgram)
    {
        AppConfig::loadFromText(QStringLiteral("APP_ENV=development\nUSER_GUIDE_URL=https://guide.test/tovlira\n"));
        locator().registerInstance<ExternalLauncher>(m_launcher);
        locator().registerInstance<ProcessExit>(m_exit);
        locator().registerInstance<FilePicker>(m_filePicker);
        locator().registerInstance<DataProtector>(
            std::make_shared<KeyFileDataProtector>(m_folder.file(QStringLiteral("drive.key"))));
    }

    // The view is destroyed and its deferred deletions flushed while the configuration is still
    // loaded; only then is the configuration unloaded.
    ~AppFixture() override
    {
        m_view.reset();
        flushDeletions();
        AppConfig::unloadForTests();
    }

    // Builds the window's root and shows it at the program's default size.
    AppView& openWindow()
    {
        // Calling this again replaces the earlier view and destroys it.
        m_view.reset(AppRoot::create(featurePages()));
        m_view->resize(1280, 800);
        m_view->show();
        // Making the window active lets focus and key events reach its widgets.
        QApplication::setActiveWindow(m_view.get());
        return *m_view;
    }

    // Dereferences m_view, so openWindow must have run first.
    [[nodiscard]] AppRouter& router() const { return m_view->router(); }

    void signIn(const QString& email, const QString& password)
    {
        m_view->authCubit().login(email, password);
        flushDeletions();
    }

    // Answers the confirmation dialog shown over the window.
    void answerConfirmation(bool confirm)
    {
        // Finds the dialog anywhere under the view; confirm clicks confirmButton, otherwise
        // cancelButton is clicked.
        auto* dialog = m_view->findChild<ConfirmationDialog*>();
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QPushButton*>(confirm ? QStringLiteral("confirmButton") : QStringLiteral("cancelButton"))
            ->click();
        flushDeletions();
    }

    // Shared pointers, so the locator and the test hold the same recorders and the test can read
    // what was recorded.
    std::shared_ptr<RecordingLauncher> m_launcher = std::make_shared<RecordingLauncher>();
    std::shared_ptr<RecordingExit> m_exit = std::make_shared<RecordingExit>();
    std::shared_ptr<RecordingFilePicker> m_filePicker = std::make_shared<RecordingFilePicker>();
    LocalUpdateManifest m_updateManifest{locator()};
    std::unique_ptr<AppView> m_view;
};
