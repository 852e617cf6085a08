/*
 * Holds the process-wide language model in a static, built on first use as a
 * LocalServerLanguageModel over a SettingsStore of its own, and releases whichever model is
 * installed through a Qt post routine.
 */
#include "platform/LanguageModel.h"

#include "platform/LocalServerLanguageModel.h"
#include "platform/SettingsStore.h"

#include <QCoreApplication>

namespace tavrin {

namespace {

std::shared_ptr<LanguageModel> &sharedModel()
{
    static std::shared_ptr<LanguageModel> model;
    return model;
}

// The default model owns network objects: let it go while the application object still exists.
void releaseSharedModel()
{
    sharedModel().reset();
}

void releaseWithApplication()
{
    // Registration waits for an application object; until one exists, each later shared() or
    // setShared() call tries again.
    static bool registered = false;
    if (!registered && QCoreApplication::instance()) {
        qAddPostRoutine(releaseSharedModel);
        registered = true;
    }
}

} // namespace

std::shared_ptr<LanguageModel> LanguageModel::shared()
{
    auto &model = sharedModel();
    if (!model) {
        auto *settings = new SettingsStore();
        auto *server = new LocalServerLanguageModel(settings);
        // The deleter frees the model before the settings it was built over.
        model = std::shared_ptr<LanguageModel>(server, [settings](LanguageModel *m) {
            delete m;
            delete settings;
        });
        releaseWithApplication();
    }
    return model;
}

void LanguageModel::setShared(std::shared_ptr<LanguageModel> model)
{
    sharedModel() = std::move(model);
    releaseWithApplication();
}

} // namespace tavrin
