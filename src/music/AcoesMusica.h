#pragma once

#include "music/ArquivoDeTexto.h"
#include "music/ArquivosMusicais.h"
#include "music/EdicaoNaArvore.h"
#include "music/dtmMusicas.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

class ArvoreMusicas;
class JetRecordset;
class MessageService;
class NavTreeNode;
class NavigationHost;
class ProcessService;
class RecordStateProtocol;
class THinario;
class TMainSettings;
class TSessao;

// The actions of the songs tree's menus on songs and on their files: a song's
// insert, change, save, cancel and delete; a file's add (new text, existing
// text, other file), change, save, cancel, removal from the song, opening and
// renaming; a chart's transposition in place or into a new copy, and its
// lyrics. Each works on the selected node of the current tree; the song and
// file pages show and edit the record these actions hold.
class TextoImportado;

class AcoesMusica : public QObject
{
    Q_OBJECT

public:
    // How a file record is being made or changed.
    enum class Modo {
        Nenhum,       // a chosen file of any kind (MIDI, audio)
        NovoTexto,    // new text typed or pasted, saved to a new file
        TextoExistente,  // an existing .rtf or .txt file chosen and shown
        OutroArquivo,    // a file of another format, only registered
        Transposicao,    // the chart's text rewritten in place
        Alteracao,       // the record (and its text) being changed
    };

    struct EdicaoMusica
    {
        bool ativa = false;  // being inserted or changed
        bool incluindo = false;
        TdmMusicas::Musica musica;
        std::optional<TdmMusicas::Musica> lido;  // as read when its change began; none for a new song
    };

    struct EdicaoArquivo
    {
        bool ativa = false;
        bool incluindo = false;
        Modo modo = Modo::Nenhum;
        ArquivosMusicais::Arquivo arquivo;
        QString texto;  // the plain text, lines separated by "\n"
        // The text with its formats and pictures (RTF) when it has them; empty: the plain text.
        QByteArray rtf;
        // Once the user changed the text in its frame: the frame's text as it is now.
        std::function<QByteArray()> rtfDoEditor;
        ArquivoDeTexto::Formato formato = ArquivoDeTexto::Formato::Rtf;
        bool textoAlterado = false;
        QString lido;             // the file the text was read from (an imported file's copy); empty: none
        QString caminhoOriginal;  // the file a transposition in place replaces
        QString arquivoAntigo;    // the replaced file to delete once the change is saved
        int copiaDeImportado = 0;  // a transposed copy of this imported chart, kept in its archive
    };

    // Picks one of the rows (Codigo, Nome) under a title: its code and name,
    // or nothing when the user gave up.
    using Escolha = std::function<std::optional<std::pair<int, QString>>(const QString &titulo, const JetRecordset &linhas)>;

    AcoesMusica(TdmMusicas &dm, ArquivosMusicais &arquivos, ArvoreMusicas &construtor, TSessao &sessao,
                const TMainSettings &settings, RecordStateProtocol &estado, NavigationHost &host,
                ProcessService &processos);

    EdicaoMusica &Musica() { return m_musica; }
    EdicaoArquivo &Arquivo() { return m_arquivo; }
    TdmMusicas::Editabilidade EditabilidadeMusica() const;
    // Whether the songs tree (not the hymnals tree) is the one shown.
    bool NaArvoreDeMusicas() const { return naArvoreDeMusicas(); }
    // The name of the song of the selected song or file node.
    QString NomeDaMusica() const;
    // The file box's title by the song's kind: " Arquivo (tonal) " or the mode's name.
    QString TituloDaCaixa() const;

    // The page dispatch: the selected node's record, unless one is being edited.
    void PosicionaMusica(NavTreeNode *node);
    // False when no record was read (one is being edited, or the node has none).
    bool PosicionaArquivo(NavTreeNode *node);
    // The page dispatch of a file node: its record, and the message of a score,
    // chart or lyrics text whose file is gone.
    void MostraArquivo(NavTreeNode *node);

    void actMusicaNova();
    void actMusicaAltera();
    void actMusicaExclui();
    void actMusicaSalva();
    void actMusicaCancela();
    bool HabilitadaNova() const;
    bool HabilitadaAlteraExclui() const;
    bool HabilitadaSalvaCancela() const { return m_musica.ativa; }

    void IncluiArquivoMusical(QChar tipo, Modo modo);
    // The "..." button of the file box.
    void EscolheArquivo();
    void actArquivoMusicalAltera();
    void actArquivoMusicalSalva();
    void actArquivoMusicalCancela();
    void actArquivoMusicalRemoveDaMusica();
    void actArquivoMusicalAbrir();
    void actArquivoMusicalAbreCom();
    void actArquivoMusicalRenomear();
    // "Transpõe para" (in place) and "Nova Cifra Transposta em" (a new copy).
    void TranspoeCifra(const QString &tom, bool novaCopia);
    void actHarmoniaCriaLetra();
    bool HabilitadaInclusaoArquivo(QChar tipo) const;
    bool HabilitadaArquivo() const;
    bool HabilitadaSalvaCancelaArquivo() const { return m_arquivo.ativa; }
    // The song's link to the selected file: changed to another song (Altera,
    // then Salva or Cancela) or deleted (Exclui); never an imported file's.
    void actArquivoAltera();
    void actArquivoSalva();
    void actArquivoExclui();
    void actArquivoCancela();
    bool HabilitadaVinculo() const;
    bool HabilitadaSalvaCancelaVinculo() const { return m_vinculo.has_value(); }
    bool HabilitadaTransposicao(const QString &tom, bool novaCopia) const;
    // A chart is offered only the keys of its own mode: minor keys for a key
    // with a small "m", major keys otherwise.
    bool TomNoModoDaCifra(const QString &tom) const;
    bool HabilitadaCriaLetra() const;

    // The people and teams that use a file: added from the file's "Participantes
    // Usuários" or "Equipes Usuárias" group, removed from their own node.
    void SetEscolha(Escolha escolha) { m_escolha = std::move(escolha); }
    // Where the texts of the partner hymnal's files are taken out of their archives.
    void SetTextoImportado(const TextoImportado *texto) { m_textoImportado = texto; }
    const TextoImportado *TextoImportadoDosArquivos() const { return m_textoImportado; }
    MessageService &Mensagens() const;
    // Who may change imported content (the shared setting's logins) and who is logged in.
    QStringList LoginsDeImportados() const;
    QString LoginDoUsuario() const;
    void actArquivoMusicalAdicionaParticipante();
    void actArquivoMusicalRemoveParticipante();
    bool HabilitadaAdicionaUsuario() const;
    bool HabilitadaRemoveUsuario() const;

signals:
    void musicaMudou();
    void arquivoMudou();

private:
    NavTreeNode *noDaMusica(NavTreeNode *node) const;
    bool naArvoreDeMusicas() const;
    // The songs tree or the hymnals tree, whose hymns open like any song.
    bool naArvoreDoCancioneiro() const;
    const THinario *hinarioSelecionado() const;
    bool navegandoEm(quint8 kind) const;
    bool arquivoSelecionado() const;
    void atualizaNoMusica(NavTreeNode *node);
    // After another station changed or deleted the song being saved.
    void descartaAlteracao(NavTreeNode *node);
    void atualizaNoArquivo(NavTreeNode *node);
    void fimDaEdicaoDoArquivo();
    // The path a save writes to; empty when the user gave none.
    QString caminhoNovo(const QString &proposto);
    // A new text's name in the kind's folder: "<song>_Harm_<key>.rtf" ...
    QString nomePropostoDoNovo() const;
    // The RTF a save writes: the frame's, the record's, else the plain text
    // in the kind's font (the lyrics font for lyrics).
    QByteArray rtfParaGravar() const;
    QByteArray rtfDoTextoPlano(const QString &texto) const;
    QString caminhoDaTransposicao(bool &excluiAntigo);
    // When a changed record is given another file: whether the one it named is
    // to be deleted after the save (never a file another record names).
    void perguntaExclusaoDoAntigo();
    bool gravaTexto(const QString &caminho, ArquivoDeTexto::Formato formato);
    void carregaTexto(const QString &caminho);

    TdmMusicas &m_dm;
    ArquivosMusicais &m_arquivos;
    ArvoreMusicas &m_construtor;
    TSessao &m_sessao;
    const TMainSettings &m_settings;
    RecordStateProtocol &m_estado;
    NavigationHost &m_host;
    ProcessService &m_processos;
    EdicaoNaArvore m_edicao;
    Escolha m_escolha;
    const TextoImportado *m_textoImportado = nullptr;
    EdicaoMusica m_musica;
    EdicaoArquivo m_arquivo;
    struct Vinculo
    {
        int codArquivo = 0;
        int codMusica = 0;
        int novaMusica = 0;
    };
    std::optional<Vinculo> m_vinculo;
    void fimDoVinculo();
    // The selected file taken from its song by one of the two ways, the node with it.
    using Retirada = bool (ArquivosMusicais::*)(int codMusica, const ArquivosMusicais::Arquivo &, const QString &nomeMusica);
    void tiraDaMusica(const QString &status, Retirada retira);
};
