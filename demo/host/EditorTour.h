// The material editor in the tour. A host never opens the editor itself:
// the tour goes the way a user does, choosing a material of the sample
// library in the material dialog and pressing Edit, for four materials, each
// saved with the preview the engine draws, and the surface finish page of
// the first. Every window is left by its Cancel button, so nothing changes.
#pragma once

#include <QDir>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>

class QWidget;

namespace demo {

// A click on the entry labelled text of the material dialog's tree (window),
// folders opened on the way; true when the entry became the current one.
bool clickTreeEntry(QWidget &window, const QString &text);

class EditorTour : public QObject {
    Q_OBJECT
public:
    explicit EditorTour(const QDir &folder);

    // Runs openMaterialDialog (which shows the material dialog modally) and
    // drives it and the editor; returns the pictures saved.
    QStringList run(const std::function<void()> &openMaterialDialog);
    // What went wrong, one sentence each (a control missing, a window that
    // never came).
    const QStringList &problems() const { return m_problems; }

private:
    struct Step {
        QString window;
        std::function<void(QWidget &)> act;
    };
    void poll();
    void editMaterial(QWidget &materialDialog, const QString &name);
    void shootEditor(QWidget &editor, const QString &shot, bool finishPage);
    void giveUp(const QString &why);

    QDir m_folder;
    std::deque<Step> m_steps;
    QTimer m_poll;
    int m_waited = 0;
    QStringList m_saved;
    QStringList m_problems;
};

} // namespace demo
