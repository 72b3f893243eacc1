#pragma once

#include "mainwindow/registry/Subsystem.h"

#include <functional>

class MessageService;
class QDialog;

// The music subsystem in the main window: the command that opens the
// rich-text editor on a new text.
class MusicSubsystem : public Subsystem
{
    Q_OBJECT

public:
    // Shows a modal window and answers its result.
    using Executor = std::function<int(QDialog &)>;

    explicit MusicSubsystem(QObject *parent = nullptr);

    void Registra(RegistrationPoints &pontos) override;
    // Tests answer the editor instead of showing it.
    void SetExecutor(Executor executa) { m_executa = std::move(executa); }

    // "Editor RTF": an independent editor of a new text, shown modally over
    // the active window and freed when it closes.
    void actEditorRTFExecute(MessageService &mensagens);

private:
    Executor m_executa;
};
