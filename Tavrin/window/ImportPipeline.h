#pragma once
// The import: picked MBOX files are copied into the library folder, parsed, stored and indexed,
// step by step, with the status sheet following along.

#include <QList>
#include <QObject>
#include <QUrl>

namespace tavrin {

class ContentView;

class ImportPipeline : public QObject {
    Q_OBJECT
public:
    explicit ImportPipeline(ContentView &view);
    // The file picker's completion with the picked files.
    void handleImportSelection(const QList<QUrl> &urls);

private:
    ContentView &m_view;
};

} // namespace tavrin
