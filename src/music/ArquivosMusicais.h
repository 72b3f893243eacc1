#pragma once

#include <QObject>
#include <QString>
#include <QVector>

#include <optional>

class JetConnection;
class MessageService;
class TMainSettings;
class TSessao;

// The files of the songs: their five kinds with the folders of the local
// settings, the names proposed for new files, the records of the files and
// of their links to songs and users, and the renaming and removal of a file
// together with its record.
class ArquivosMusicais : public QObject
{
    Q_OBJECT

public:
    struct Tipo
    {
        QChar codigo;           // "H", "L", "P", "M", "A"
        quint8 grupo;           // node kind of the song's group of this kind
        quint8 no;              // node kind of a file of this kind
        const char *legenda;    // the group's caption
        int imagem;             // the group's image, and a new file's
        const char *pagina;     // the editor page of the kind
    };

    struct Arquivo
    {
        int Codigo = 0;
        QString Caminho;
        QChar Tipo;
        QString Tom;
        QString Descricao;
        QString Importado = QStringLiteral("N");
    };

    explicit ArquivosMusicais(TSessao &sessao, QObject *parent = nullptr);

    static const QVector<Tipo> &Tipos();
    static const Tipo *TipoDe(QChar codigo);
    static const Tipo *TipoDoNo(quint8 kind);
    static const Tipo *TipoDoGrupo(quint8 kind);

    // The folder a kind's dialogs start in (local settings, section Pastas).
    static QString Pasta(QChar tipo, const TMainSettings &settings);
    // "<song>_Harm_<key>.rtf", "<song>_Letra.rtf", "<song>_Part_<key>.rtf";
    // a song's name never adds folders to the path.
    static QString NomeProposto(QChar tipo, const QString &musica, const QString &tom);
    // The name of a new transposed copy of an imported chart.
    // A chart's own path in another key: its folder, its name with the key
    // after "_Harm_" changed ("Castelo Forte_Harm_G.rtf" in A gives
    // "Castelo Forte_Harm_A.rtf"), or "_Harm_<key>" added, and its extension.
    static QString NomeNoTom(const QString &caminho, const QString &tom);
    static QString NomeTranspostoImportado(const QString &nomeAtual, const QString &tom);
    // The caption of a file node: the file name without its last four characters.
    static QString NomeDoNo(const QString &caminho);
    // Whether the program shows and edits the file itself (.rtf and .txt; scores .rtf only).
    static bool EditavelNoPrograma(QChar tipo, const QString &caminho);

    // The checks before a file's record is saved; false after telling why.
    bool ValidaSalvamento(const Arquivo &a, bool textoNovo, const QString &texto) const;

    std::optional<Arquivo> Carrega(int codigo) const;
    QVector<Arquivo> DaMusica(int codMusica, QChar tipo) const;
    bool CaminhoJaCadastrado(const QString &caminho, int exceto = 0) const;
    // The file's record and its link to the song, together; gives the code.
    // A transposed copy of an imported chart (codImportado, the chart's code)
    // is kept with the imported files: imported, of the copies' kind 10 and
    // of the chart's partner hymnal, so the hymnal's removal takes it too.
    int Inclui(int codMusica, Arquivo &a, int codImportado = 0);
    static constexpr int kTipoCopiaTransposta = 10;
    void Altera(const Arquivo &a);
    // Renames on disk and in the record as one step: a failed rename leaves
    // the record alone, a failed update puts the file back.
    bool Renomeia(Arquivo &a, const QString &novoCaminho);
    // Removes the file from the song (asked first); when no other song uses
    // the path, offers to delete the file too. A file that cannot be deleted
    // leaves its record; a record that cannot be deleted gets its file back.
    bool RemoveDaMusica(int codMusica, const Arquivo &a, const QString &nomeMusica);
    // The song's link to the file deleted (asked first) with the file's own
    // record, which no other link names; the file stays on disk.
    bool ExcluiVinculo(int codMusica, const Arquivo &a, const QString &nomeMusica);
    // The file linked to another song instead.
    bool MudaDeMusica(int codArquivo, int codMusica, int novaMusica);

    // People ("P") and teams ("E") that use a file.
    int ContaUsuarios(int codArquivo, QChar tipo = QChar()) const;
    bool AdicionaUsuario(int codArquivo, int codUsuario, QChar tipo);
    void RemoveUsuario(int codArquivo, int codUsuario, QChar tipo);

private:
    // Refused (and told) while people or teams use the file.
    bool temUsuarios(int codArquivo) const;
    bool excluiRegistros(int codMusica, int codArquivo);

    JetConnection &m_db;
    MessageService &m_mensagens;
};
