/*
 * Holds the names of the queries and templates shipped as files and inserts them into ConsultasSQL
 * and TipoEmail. The lists are plain data; IncluiSQL and IncluiTipoEmail take one entry at a time,
 * look for its name in the table, read its file through ReadText and insert the row through
 * StepSql. The program folder comes from the step's context. A name is the identity of an entry,
 * so changing one makes it a new entry for databases that already hold the old one.
 */
#include "core/schema/SavedQueries.h"

#include "core/db/DbError.h"
#include "core/schema/StepSql.h"
#include "core/schema/UpgradeStep.h"

#include <QDir>
#include <QFile>

// A name serves twice, as the Nome stored in ConsultasSQL and as the file name without ".txt".
// Accents, blanks and hyphens must therefore match the shipped file, and a slash would be taken
// for a folder.
const QStringList &SavedQueries::Step303()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const QStringList names{
        QStringLiteral("Historico de uma Pessoa"),
        QStringLiteral("Batismos"),
        QStringLiteral("Entradas de Membros - Apenas 1 Tipo"),
        QStringLiteral("Entradas de Membros - Nome, Data, Tipo de Entrada, Telefone e E-mail"),
        QStringLiteral("Temas"),
        QStringLiteral("Palavras-Chave do Tema"),
        QStringLiteral("Palavras-Chave"),
        QStringLiteral("Músicas"),
        QStringLiteral("Temas da Música"),
        QStringLiteral("Cifras da Música"),
        QStringLiteral("Letras da Música"),
        QStringLiteral("Partituras da Música"),
        QStringLiteral("Arranjos Musicais da Música"),
        QStringLiteral("Gravações Digitalizadas da Música"),
        QStringLiteral("Hinários"),
        QStringLiteral("Músicas do Hinário Ordenado por Num do Hino"),
        QStringLiteral("Músicas do Hinário Ordenado por Nome"),
        QStringLiteral("Tipos de Evento"),
        QStringLiteral("Eventos do Tipo"),
        QStringLiteral("Eventos no Período"),
        QStringLiteral("ParticipantesXFunções no Evento"),
        QStringLiteral("Equipes do Evento"),
        QStringLiteral("Recursos do Evento"),
        QStringLiteral("Músicas do Evento"),
        QStringLiteral("Tipos de Recurso Material"),
        QStringLiteral("Recursos do Tipo"),
        QStringLiteral("Reservas de Recursos"),
        QStringLiteral("Reservas de um Recurso"),
        QStringLiteral("Grupos de Fornecedores"),
        QStringLiteral("Fornecedores"),
        QStringLiteral("Fornecedores de um Grupo"),
        QStringLiteral("Membros Ativos - Nome, Telefone e E-mail"),
        QStringLiteral("Membros Ativos - Todas as Informações"),
        QStringLiteral("Membros Ativos - Nome, Endereço e Telefone"),
        QStringLiteral("Todas as Pessoas Jurídicas"),
        QStringLiteral("Todas as Pessoas Físicas"),
        QStringLiteral("Pessoas com a qualificação"),
        QStringLiteral("Profissões"),
        QStringLiteral("Passatempos"),
        QStringLiteral("Línguas"),
        QStringLiteral("Hobbies"),
        QStringLiteral("Funções Exercidas"),
        QStringLiteral("Formações"),
        QStringLiteral("Esportes"),
        QStringLiteral("Dons Espirituais"),
        QStringLiteral("Áreas de Atuação"),
        QStringLiteral("Competências"),
        QStringLiteral("Todas as Qualificações"),
        QStringLiteral("Alunos Matriculados"),
        QStringLiteral("Outras Equipes"),
        QStringLiteral("Organograma - 1º Nivel"),
    };
    return names;
}

// Follows the same rule as Step303: a name added here needs a file of that name under
// Arquivos/SQL.
const QStringList &SavedQueries::Step3072()
{
    static const QStringList names{
        QStringLiteral("Aniversarios de Casamento Ordenados por Data"),
        QStringLiteral("Associacoes Igrejas e Pastores"),
        QStringLiteral("Datas de Casamento Diferentes ou Incompletas"),
        QStringLiteral("Endereços de Participantes de Pequenos Grupos"),
        QStringLiteral("Entradas de Membros por Batismo"),
        QStringLiteral("Líderes de Pequenos Grupos"),
        QStringLiteral("Membros Ativos e Vivos sem Foto Cadastrada"),
        QStringLiteral("Membros Ativos em Mais de um Pequeno Grupo"),
        QStringLiteral("Membros com Primeira Entrada e Última Saida"),
        QStringLiteral("Membros Não Dizimistas no Período"),
        QStringLiteral("Membros Que Não Estão em Turmas"),
        QStringLiteral("Pequenos Grupos com seu Líder"),
        QStringLiteral("Pessoas com Última Entrada e Última Saida"),
        QStringLiteral("Pessoas com 1ª Entrada e Última Saida"),
        QStringLiteral("Resumo de Presenca para Turmas"),
    };
    return names;
}

// The fields are name, subject and file. Unlike a query, a template gives its file explicitly, so
// the name and the file name may differ: "Aniversariante" is read from EmailDeAniversariante.txt.
const QVector<SavedQueries::Template> &SavedQueries::Step30Templates()
{
    static const QVector<Template> templates{
        {QStringLiteral("Recadastramento"), QStringLiteral("Contamos com a sua ajuda"),
         QStringLiteral("Arquivos/Cartas/EmailRecadastramentoCompleto.txt")},
        {QStringLiteral("Aniversariante"), QStringLiteral("Parabéns pelo dia de hoje!"),
         QStringLiteral("Arquivos/Cartas/EmailDeAniversariante.txt")},
        {QStringLiteral("Novo Decidido"), QStringLiteral("Seja bem vindo!"),
         QStringLiteral("Arquivos/Cartas/EmaiNovoDecidido.txt")},
        {QStringLiteral("Recadastramento Simplificado"), QStringLiteral("Contamos com a sua ajuda"),
         QStringLiteral("Arquivos/Cartas/EmailRecadastramento.txt")},
    };
    return templates;
}

// "Batismos" gives Arquivos/SQL/Batismos.txt below the program folder. The path keeps Qt's forward
// slashes; ReadText turns them into native ones just for its message.
QString SavedQueries::QueryFile(const QString &programFolder, const QString &name)
{
    return QDir(programFolder).filePath(QStringLiteral("Arquivos/SQL/") + name + QStringLiteral(".txt"));
}

QString SavedQueries::ReadText(const QString &path)
{
    QFile file(path);
    // Throws instead of returning an empty text, so that a file that cannot be opened is not
    // stored as an empty query or template.
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("O arquivo \"%1\" não foi encontrado.").arg(QDir::toNativeSeparators(path)));
    // The file is opened without text mode, so its line ends are kept as they are. An empty file
    // gives an empty text and no error.
    return QString::fromUtf8(file.readAll());
}

void SavedQueries::IncluiSQL(StepSql &sql, const QString &name)
{
    const QVariantMap byName{{QStringLiteral("nome"), name}};
    // The name alone decides: a query already there keeps its SQL, even if the file's text
    // differs. The test comes before the read, so a query that exists does not need its file.
    if (sql.Count(QStringLiteral("SELECT Count(*) FROM ConsultasSQL WHERE Nome = :nome"), byName) > 0)
        return;
    // Read before the INSERT, so a missing file throws while nothing has been written for this
    // name.
    const QString text = ReadText(QueryFile(sql.context().programFolder, name));
    sql.Must(QStringLiteral("INSERT INTO ConsultasSQL (Nome, TextoSQL) VALUES (:nome, :texto)"),
             {{QStringLiteral("nome"), name}, {QStringLiteral("texto"), text}});
}

// Works in the same order as IncluiSQL: look for the name, read the file, insert. A template
// already in the table keeps the subject and body it has there.
void SavedQueries::IncluiTipoEmail(StepSql &sql, const Template &t)
{
    if (sql.Count(QStringLiteral("SELECT Count(*) FROM TipoEmail WHERE Nome = :nome"),
                  {{QStringLiteral("nome"), t.nome}})
        > 0)
        return;
    // The arquivo field already holds its folders, as in Arquivos/Cartas/EmailRecadastramento.txt,
    // so it is joined directly to the program folder and QueryFile is not used.
    const QString body = ReadText(QDir(sql.context().programFolder).filePath(t.arquivo));
    // Values go as parameters, so quotes and line breaks in a body need no escaping.
    sql.Must(QStringLiteral("INSERT INTO TipoEmail (Nome, Assunto, Corpo, Sistema) "
                            "VALUES (:nome, :assunto, :corpo, 'N')"),
             {{QStringLiteral("nome"), t.nome}, {QStringLiteral("assunto"), t.assunto},
              {QStringLiteral("corpo"), body}});
}
