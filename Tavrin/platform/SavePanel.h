#pragma once
// The desktop's modal save dialog, behind an interface so tests can answer it.

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace tavrin {

class SavePanel {
public:
    virtual ~SavePanel();
    // Asks where to save a file, suggesting the name `suggestedName` (the user may create
    // folders). The chosen path, or none when the user cancelled.
    virtual std::optional<QString> chooseLocation(const QString &suggestedName) = 0;

    // The panel of this process: the desktop's unless a test installed another.
    static SavePanel &shared();
    static void setShared(std::shared_ptr<SavePanel> panel);
};

// The desktop's file dialog (needs a QApplication).
class DesktopSavePanel : public SavePanel {
public:
    std::optional<QString> chooseLocation(const QString &suggestedName) override;
};

// Answers with `answer` and remembers every suggested name.
class FakeSavePanel : public SavePanel {
public:
    std::optional<QString> chooseLocation(const QString &suggestedName) override
    {
        suggested << suggestedName;
        return answer;
    }
    std::optional<QString> answer;
    QStringList suggested;
};

} // namespace tavrin
