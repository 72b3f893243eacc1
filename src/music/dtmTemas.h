#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

class JetConnection;
class MessageService;
class TSessao;

// Themes and keywords, keyed by their text, and the links of a theme with
// songs, Bible readings and keywords; and the search, in the lyrics and
// charts on disk, for songs that fit a theme but are not linked to it yet.
class TdmTemas : public QObject
{
    Q_OBJECT

public:
    struct MusicaEmPotencial
    {
        int CodMusica = 0;
        QString Musica;
        int CodArquivo = 0;
        QString CaminhoArquivo;
        QString PalavraChave;  // the keyword found in the file
    };

    TdmTemas(TSessao &sessao, QObject *parent = nullptr);

    QStringList Temas() const;
    QStringList PalavrasChave() const;

    // A new theme or keyword: not blank, not taken.
    bool SalvaTema(const QString &tema);
    bool SalvaPalavraChave(const QString &palavra);
    // Asks, then deletes unless something still refers to it.
    bool ExcluiTema(const QString &tema);
    bool ExcluiPalavraChave(const QString &palavra);

    // Codes and names of the songs and readings of a theme, by name.
    QVector<QPair<int, QString>> MusicasDoTema(const QString &tema) const;
    QVector<QPair<int, QString>> LeiturasDoTema(const QString &tema) const;
    // The keywords of a theme, in keyword order.
    QStringList PalavrasChaveDoTema(const QString &tema) const;

    // Links: an existing link is refused with its message and nothing is written.
    bool AdicionaMusica(const QString &tema, int codMusica);
    bool AdicionaLeitura(const QString &tema, int codLeitura);
    // Links each keyword in turn, telling about those already linked; one
    // transaction for all. The keywords linked are returned.
    QStringList AdicionaPalavrasChave(const QString &tema, const QStringList &palavras);
    // A found song: refused when it was linked meanwhile.
    bool AdicionaMusicaEncontrada(const QString &tema, int codMusica);
    void RemoveMusica(const QString &tema, int codMusica);
    void RemoveLeitura(const QString &tema, int codLeitura);
    void RemovePalavraChave(const QString &tema, const QString &palavra);

    // The songs not yet in the theme whose own (not imported) lyrics or
    // chart, .rtf or .txt, hold one of the theme's keywords, case ignored;
    // each song name once, with its first matching file in path order.
    QVector<MusicaEmPotencial> BuscaMusicas(const QString &tema) const;

private:
    bool salvaChave(const QString &tabela, const QString &coluna, const QString &legenda, const QString &valor);
    bool ligado(const QString &tabela, const QString &coluna, const QString &tema, const QVariant &valor) const;
    bool confirma(const QString &pergunta) const;
    QStringList coluna(const QString &sql, const QVariantMap &p = {}) const;
    QVector<QPair<int, QString>> pares(const QString &sql, const QString &tema) const;

    TSessao &m_sessao;
    JetConnection &m_db;
    MessageService &m_mensagens;
};
