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
    // Every column of a song. Nullable numbers are null QVariants; texts
    // are shown as the page shows them (hymn number without its zeros, keys
    // and ranges by their names).
    struct Musica
    {
        int Codigo = 0;
        QString Nome;
        QString Complemento;
        QString Tipo = QStringLiteral("C");  // "H" hino, "C" cântico, "O" outros
        QVariant CodHinario;  // null when none
        QString NumHino;      // as typed; stored left-padded with "0" to 6
        QString NomeMelodia;
        QString FonteLetra;
        QString FonteMusica;
        QString AutoriaLetra;   // lines joined by line breaks
        QString AutoriaMusica;
        QVariant CodExecutor;
        QString PrimeiraLinha;
        QString Estribilho;
        QVariant NumEstrofes;
        QString Metrica;
        QString TonalModal = QStringLiteral("T");
        QString MaiorMenor = QStringLiteral("M");
        QString Modo;
        QString AlturaOriginal;
        QString AlturaSecundaria;
        QString MaiorMenorSec;
        QString ExtInicial;
        QString ExtFinal;
        QVariant Andamento;
        QVariant CodAndamento;
        QString Compasso;
        QString Compasso2;
        QString Forma;
        QString Estilo;
        QVariant CodGrauDificuldade;
        QString SiglaLivBib;
        QVariant Capitulo;
        QString NosVersBib;
        QString TextoVersiculo;
        QString Uso;
        QString Copyright;
        QString Historico;  // RTF, as the rich-text frames keep it
        QString FontesHistorico;
        QString NotasRodapeHistorico;
        QString Obs;
        QString ObsUsuario;
        QString Importada = QStringLiteral("N");

        bool operator==(const Musica &) const = default;
    };

    // How a save ended: written; refused by a check (the record stays being
    // edited); nothing had changed, so nothing was written; another station
    // changed or deleted the song after this one read it. The user was told
    // why in the last three.
    enum class Gravacao { Gravada, Recusada, SemMudanca, AlteradaPorOutraEstacao };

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

    // The 17 names of a song's keys. The columns hold four characters:
    // "Sol b" and "Sol #" are stored without their blank ("Solb", "Sol#"), and
    // read back as they are named (Gravado, Mostrado).
    static constexpr int kLarguraAltura = 4;
    static const QStringList &Alturas();

    // The 119 names of a melodic range, "Dó 1" to "Si 7" octave by octave.
    // The columns hold six characters: a longer name ("Sol # 1") is stored
    // without its blanks and read back as it is named.
    static constexpr int kLarguraExtensao = 6;
    static const QStringList &Extensoes();
    static QString Gravado(const QString &nome, int largura);
    static QString Mostrado(const QString &gravado, const QStringList &nomes, int largura);

    // The tempo class of a tempo value by the fixed ranges (40 to 59 class
    // 1 ... 200 to 208 class 8); none outside them.
    static std::optional<int> ClasseDoAndamento(int valor);
    // Whether a tempo value lies outside a tempo class's own range.
    bool ForaDaFaixa(int valor, int codAndamento) const;

    // The lists of the song page: code and caption.
    using Lista = QVector<QPair<QVariant, QString>>;
    // Tempo classes by their minimum, as "Largo (40 - 60)".
    Lista Andamentos() const;
    Lista GrausDeDificuldade() const;
    // Bible books by name, keyed by their abbreviation.
    Lista LivrosBiblicos() const;
    // The performers: the authors by name.
    Lista Executores() const;
    // The time signatures of their register and every one a song uses.
    QStringList Compassos() const;

    static QString RetiraZerosAEsquerda(const QString &texto);
    static QString CompletaComZerosAEsquerda(const QString &texto, int largura);

    // A new song: from the songs tree a tonal, major "Cântico" with no
    // hymnal; from a hymnal node a "Hino" of the hymnal of the last hymn
    // saved in this run, or else of that hymnal.
    Musica NovaMusica(std::optional<int> hinarioDoNo) const;
    std::optional<Musica> Carrega(int codigo) const;
    // The checks of a save in order; a check that fails tells the user why
    // and nothing reaches the database. Inserting gives the song its code.
    // lido: the song as read when its change began; none for a new one.
    Gravacao Salva(Musica &m, const std::optional<Musica> &lido);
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
    // Whether the hymnal came from the partner hymnal's import (no song of one's own goes into it).
    bool HinarioImportado(const QVariant &codigo) const;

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
