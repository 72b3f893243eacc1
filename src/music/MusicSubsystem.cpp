#include "music/MusicSubsystem.h"

#include "core/helpers/HourglassCursor.h"
#include "core/security/TSessao.h"
#include "mainwindow/popups/dtmPopUps.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "mainwindow/registry/RegistrationPoints.h"
#include "music/formEditorRTFQuorvelle.h"

#include <QAction>
#include <QApplication>

#include <memory>

MusicSubsystem::MusicSubsystem(QObject *parent)
    : Subsystem(parent), m_executa([](QDialog &dialog) { return dialog.exec(); })
{
}

void MusicSubsystem::Registra(RegistrationPoints &pontos)
{
    TSessao &sessao = pontos.sessao;
    RecordStateProtocol &estado = pontos.estado;
    pontos.menus.RegistraAcao(QStringLiteral("actEditorRTF"),
                              {QStringLiteral("Editor RTF"), QStringLiteral("Abre o editor RTF"),
                               [this, &sessao] { actEditorRTFExecute(sessao.Mensagens()); },
                               [&estado] { return estado.Navegando(); }});
}

void MusicSubsystem::actEditorRTFExecute(MessageService &mensagens)
{
    QWidget *janela = QApplication::activeWindow();
    std::unique_ptr<TfrmEditorRTF> editor;
    {
        const HourglassCursor ampulheta;
        editor = std::make_unique<TfrmEditorRTF>(mensagens, janela ? janela->windowTitle() : QString(), janela);
        editor->Editable = true;
        editor->PodeSalvar = true;
        editor->Independente = true;
        editor->Savable = true;
        editor->TextoVemDeFrame = false;
        editor->Prepara();
        editor->tbRTFZoomOut()->setEnabled(false);
    }
    m_executa(*editor);
}
