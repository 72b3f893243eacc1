#pragma once

#include "music/InsercaoNaLiturgia.h"
#include "music/MusicasDaLiturgia.h"

#include <QDialog>
#include <QTextCursor>

#include <functional>

class LetraParaLiturgia;
class MessageService;
class QAction;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QListWidget;
class QToolButton;
class TfraRTFQuorvelle;

// "Inclusão de Hinos/Cânticos na Ordem de Culto": the user picks a hymn or a
// song from every registered one or from the event's songs (all of them, or
// those the order of service does not name yet), sees its lyrics from its
// lyrics file or made from its chord chart, and writes it into the order of
// service in one of four forms. While the event is being edited the song also
// joins the event's songs.
class TfrmInsereMusicaNaLiturgia : public QDialog
{
    Q_OBJECT

public:
    struct Destino
    {
        // Where the text goes: the caret (and selection) of the receiving text.
        QTextCursor cursor;
        // The selected node's event (0: none, or one not saved yet).
        int codEvento = 0;
        // The event is being inserted or changed: the song joins its songs.
        bool eventoEmEdicao = false;
        // The tree in use is the events tree: a name already in the text is asked about.
        bool arvoreDeEventos = false;
    };

    TfrmInsereMusicaNaLiturgia(MusicasDaLiturgia &musicas, const LetraParaLiturgia &letra, MessageService &mensagens,
                               const QTextCharFormat &fonte, Destino destino, int tipoMusica,
                               const QString &tituloAplicacao, QWidget *parent = nullptr);

    // 0 every registered song, 1 the event's songs, 2 those of them not in the order of service.
    int OpcaoVisualizacaoMusicas() const { return m_opcao; }
    void SetOpcaoVisualizacaoMusicas(int opcao);
    // 0 hino, 1 cântico.
    void SetTipoMusica(int tipo);
    void SelecionaMusica(int linha);
    void SelecionaArquivo(int indice);
    // One of the four forms of "Insere"; the dialog closes once it is written.
    void Insere(InsercaoNaLiturgia::Forma forma);
    void SetAjuda(std::function<void()> abreAjuda) { m_ajuda = std::move(abreAjuda); }
    // A song joined the event's songs (the event's save then offers to renumber them).
    bool IncluiuMusicaNoEvento() const { return m_incluiuMusica; }

    QListWidget *dblklbxMusicas() const { return m_lista; }
    QGroupBox *gbMusicas() const { return m_grupo; }
    QComboBox *dblcArquivos() const { return m_arquivos; }
    TfraRTFQuorvelle *fraRTFLetraLiturgia() const { return m_letra; }
    QAction *acaoInsere(InsercaoNaLiturgia::Forma forma) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool hino() const { return m_tipo == 0; }
    const MusicasDaLiturgia::Musica *selecionada() const;
    void leLista();
    void mostraPreview();
    void atualizaInsere();
    QString legendaDoGrupo() const;

    MusicasDaLiturgia &m_musicas;
    const LetraParaLiturgia &m_carregador;
    MessageService &m_mensagens;
    QTextCharFormat m_fonte;
    Destino m_destino;
    QString m_ordemDeCulto;
    int m_tipo = 0;
    int m_opcao = 2;
    QVector<MusicasDaLiturgia::Musica> m_lidas;
    QVector<MusicasDaLiturgia::Arquivo> m_arquivosLidos;
    QButtonGroup *m_tipos;
    QButtonGroup *m_opcoes;
    QGroupBox *m_grupo;
    QListWidget *m_lista;
    QComboBox *m_arquivos;
    TfraRTFQuorvelle *m_letra;
    QToolButton *m_insere;
    QList<QAction *> m_formas;
    std::function<void()> m_ajuda;
    bool m_incluiuMusica = false;
};
