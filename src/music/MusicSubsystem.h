#pragma once

#include "mainwindow/registry/Subsystem.h"
#include "music/RegistroMidia.h"
#include "music/RegistroMusicas.h"
#include "music/formInsereMusicaNaLiturgia.h"

#include <QTextCharFormat>

#include <functional>
#include <memory>

class InclusaoDeMusicaNoEvento;
class MessageService;
class QDialog;
class QTextEdit;
class RecordStateProtocol;
class RelatMusicasCadastradas;
class TermosLiturgia;
class TextoImportado;
class TfrmEditorRTF;
class TMainSettings;
class TSessao;
class U_ChangeNode;

// The music subsystem in the main window: the rich-text editor on a new
// text ("Editor RTF"), the register of liturgy terms and the song listing
// of the reports menu.
class MusicSubsystem : public Subsystem
{
    Q_OBJECT

public:
    // Shows a modal window and answers its result.
    using Executor = std::function<int(QDialog &)>;
    // Opens a help page of the program folder ("Help/EditorRTF.htm").
    using AbreAjuda = std::function<void(const QString &pagina)>;

    explicit MusicSubsystem(AbreAjuda abreAjuda = {}, QObject *parent = nullptr);
    ~MusicSubsystem() override;

    void Registra(RegistrationPoints &pontos) override;
    // The songs, their files and the songs tree.
    RegistroMusicas &Musicas() { return m_musicas; }
    // The MIDI player and the partner hymnal's archives.
    RegistroMidia &Midia() { return m_midia; }
    // Tests answer the windows instead of showing them.
    void SetExecutor(Executor executa) { m_executa = std::move(executa); }
    // Where an inserted song joins the songs of the event being edited.
    void SetInclusaoNoEvento(InclusaoDeMusicaNoEvento *inclusao) { m_inclusaoNoEvento = inclusao; }

    // "Editor RTF": an independent editor of a new text, shown modally over
    // the active window and freed when it closes.
    void actEditorRTFExecute();
    // What every editor of a liturgy text gets: the terms of the database
    // offered while typing and their register, the term font of the local
    // settings, the save folder of the node kind the text belongs to and the
    // help page.
    void PreparaEditor(TfrmEditorRTF &editor, int tipoDeNo);
    // "Adiciona Hino..." (type 0) / "Adiciona Cântico..." (1): the insertion
    // dialog over the receiving text; true when it wrote into it.
    bool InsereMusica(TfrmInsereMusicaNaLiturgia::Destino destino, int tipoMusica, QWidget *parent);
    // The receiving text of the selected node: its event, whether the event
    // is being edited and whether the events tree is the one in use.
    TfrmInsereMusicaNaLiturgia::Destino DestinoDoNo(const QTextCursor &cursor) const;
    // "Adiciona Leitura Bíblica...": a registered reading at the text's caret.
    void InsereLeitura(QTextEdit &destino, QWidget *parent);
    // "Cadastro de Termos para Liturgia": the register, for a user with the
    // permission.
    void actItensLiturgiaCadastroExecute();

    // The font a completed term is written in, from the local settings.
    static QTextCharFormat FonteTermo(const TMainSettings &settings);
    // The folder a new text is saved in by the kind of the node selected in
    // the tree in use (an event's order of service in PastaLiturgia, a chord
    // chart in PastaHarmonia...); empty for other kinds: the dialog's last folder.
    static QString PastaDoTipoDeNo(int tipo, const TMainSettings &settings);

private:
    void abreCadastro(QWidget *parent);
    void insereMusicaNoEditor(TfrmEditorRTF &editor, int tipoMusica);

    AbreAjuda m_ajuda;
    Executor m_executa;
    InclusaoDeMusicaNoEvento *m_inclusaoNoEvento = nullptr;
    TSessao *m_sessao = nullptr;
    const TMainSettings *m_settings = nullptr;
    U_ChangeNode *m_navegacao = nullptr;
    const RecordStateProtocol *m_estado = nullptr;
    std::unique_ptr<TermosLiturgia> m_termos;
    std::unique_ptr<RelatMusicasCadastradas> m_musicasCadastradas;
    // Outlives the songs' actions, which read through it.
    std::unique_ptr<TextoImportado> m_textoImportado;
    RegistroMusicas m_musicas;
    RegistroMidia m_midia;
};
