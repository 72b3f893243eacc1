#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class MessageService;
class TSessao;

// The imports of standard lists (terms of the order of service, functions,
// material resource types, themes, keywords, event types) from the plain
// text files shipped in the program folder: the entries the table does not
// have yet are offered, and the chosen ones are inserted in one transaction,
// so a bad line leaves the table as it was.
class ImportacaoDeListas
{
public:
    enum class Layout { Nome, Funcao, TipoRecurso, TipoEvento };

    struct Definicao
    {
        QString menu;       // the menu item
        QString objeto;     // its object name
        QString arquivo;    // the default file in the program folder
        QString tabela;
        QString coluna;     // the name column
        QString item;       // "um termo", "uma função"...
        QString titulo;     // the window's caption after the application title
        QString nadaNovo;   // no new entry in the file
        QString marque;     // nothing chosen at "Inserir"
        Layout layout = Layout::Nome;
    };

    struct Candidato
    {
        QString nome;        // as it stands in the file
        QVariantMap colunas; // the other columns, parsed
        int linha = 0;       // its line in the file, from 1
        QString erro;        // why the line cannot be inserted (empty: it can)
    };

    ImportacaoDeListas(TSessao &sessao, MessageService &messages, const QString &programFolder);

    static const QList<Definicao> &Definicoes();

    // The file to import: the default one of the program folder, or one the
    // user looks for; empty when the import ends.
    QString LocalizaArquivo(const Definicao &definicao);
    // The lines of a text file (UTF-8, Windows line ends accepted).
    static QStringList LeLinhas(const QString &path);
    // The entries of the lines that the table does not have (names compared
    // without regard to case and surrounding blanks), each offered once.
    QList<Candidato> Candidatos(const Definicao &definicao, const QStringList &linhas);
    static Candidato Analisa(Layout layout, const QString &linha, int numero);
    // The start of an import: the permission, the file and its new entries;
    // empty (after the message that nothing is new, when so) when no window
    // is to be shown.
    QList<Candidato> Inicia(const Definicao &definicao);
    // All of them or none; false after the user was told why.
    bool Insere(const Definicao &definicao, const QList<Candidato> &escolhidos);

private:
    TSessao &m_sessao;
    MessageService &m_messages;
    QString m_programFolder;
};
