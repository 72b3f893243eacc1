#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

class JetConnection;
class MessageService;
class TSessao;

// The song records: a song's columns as the song page edits them, its save
// with the checks of title, hymnal and hymn number, the refusal to delete a
// song that other records still use, the protection of songs imported from
// the partner hymnal, and the style records.
class TdmMusicas : public QObject
{
    Q_OBJECT

public:
    struct Musica
    {
        int Codigo = 0;
        QString Nome;
        QString Complemento;
        QString Tipo = QStringLiteral("C");  // "H" hino, "C" cântico, "O" outros
        QVariant CodHinario;  // null when none
        QString NumHino;      // as typed; stored left-padded with "0" to 6
        QString NomeMelodia;
        QString PrimeiraLinha;
        QString Estribilho;
        QString Metrica;
        QString TonalModal = QStringLiteral("T");
        QString MaiorMenor = QStringLiteral("M");
        QString Modo;
        QString AlturaOriginal;
        QString Forma;
        QString Estilo;
        QString ObsUsuario;
        QString Importada = QStringLiteral("N");
    };

    // What a user may change of a song being edited: group A (title,
    // hymnal, musical data, texts) only on songs of one's own or by the
    // users allowed to edit imported content; group B (complement,
    // performer, usage) and group C (form, style, difficulty, the users'
    // own notes) by everyone while editing.
    struct Editabilidade
    {
        bool grupoA = false;
        bool grupoB = false;
        bool grupoC = false;
    };

    TdmMusicas(TSessao &sessao, QObject *parent = nullptr);

    // The logins allowed to edit imported content (shared settings), ";"-separated,
    // read at each check.
    void SetUsuariosEdicaoImportados(std::function<QString()> logins) { m_usuariosImportados = std::move(logins); }
    bool UsuarioEditaImportados() const;
    Editabilidade Editavel(bool editando, bool incluindo, const Musica &m) const;

    // The 17 names of a song's original key. The column holds four characters:
    // "Sol b" and "Sol #" are stored without their blank ("Solb", "Sol#"), and
    // read back as they are named.
    static constexpr int kLarguraAltura = 4;
    static const QStringList &Alturas();
    static QString AlturaGravada(const QString &nome);
    static QString AlturaMostrada(const QString &gravada);

    static QString RetiraZerosAEsquerda(const QString &texto);
    static QString CompletaComZerosAEsquerda(const QString &texto, int largura);

    // A new song: from the songs tree a tonal, major "Cântico" with no
    // hymnal; from a hymnal node a "Hino" of the hymnal of the last hymn
    // saved in this run, or else of that hymnal.
    Musica NovaMusica(std::optional<int> hinarioDoNo) const;
    std::optional<Musica> Carrega(int codigo) const;
    // The checks of a save in order; a check that fails tells the user why
    // and nothing reaches the database. Inserting gives the song its code.
    bool Salva(Musica &m, bool incluindo);
    // Asks, then deletes unless the song still has files, themes,
    // reservations or event programming (the first of these is said).
    bool Exclui(int codigo, const QString &legenda);
    // The caption of a song node: in the hymnals tree the number padded to
    // three digits, " - " and the title; elsewhere the title.
    static QString LegendaDoNo(const Musica &m, bool arvoreDeHinarios);

    QStringList CarregaMetricas() const;
    QStringList Estilos() const;
    // Every style by name with its category letter.
    QVector<QPair<QString, QString>> EstilosComCategoria() const;
    QStringList Formas() const;
    // Hymnals by name: code and name.
    QVector<QPair<int, QString>> Hinarios() const;

    // Styles: a new style's category is "E"; a style any song uses stays.
    bool SalvaEstilo(const QString &nome, const QString &categoria, const QString &nomeAntigo = QString());
    bool ExcluiEstilo(const QString &nome);

    int UltimoCodHinario() const { return m_ultimoCodHinario; }

private:
    QString nomeDoHinario(const QVariant &codigo) const;
    bool possui(const QString &tabela, int codigo) const;

    TSessao &m_sessao;
    JetConnection &m_db;
    MessageService &m_mensagens;
    std::function<QString()> m_usuariosImportados;
    int m_ultimoCodHinario = 0;
};
