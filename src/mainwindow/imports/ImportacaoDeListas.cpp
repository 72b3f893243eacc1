/*
 * Reads a text file of fixed columns, keeps the entries whose names a Jet table lacks and inserts
 * the ones later picked from them. A row of Definicoes() drives the run: it gives the file, table,
 * name column, messages and line layout. Inicia goes through permission, file search, LeLinhas and
 * Candidatos, which has Analisa cut up the lines; Insere then expects entries from that result. A
 * malformed line does not stop the reading: its reason travels in Candidato::erro, and Insere
 * refuses it.
 */
#include "mainwindow/imports/ImportacaoDeListas.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/db/JetTransaction.h"
#include "core/security/TPermissoes.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

const QString kNadaNovo = QStringLiteral("Não existe nenhum item novo a ser inserido!");
const QString kMarque = QStringLiteral("Marque o(s) item(ns) desejado(s) antes de inserir!");

// Key for comparing names only: " Louvor " and "louvor" both give "LOUVOR", while the name to
// insert keeps its spelling.
QString chave(const QString &nome)
{
    return nome.trimmed().toUpper();
}

QString erroDaLinha(int numero, const QString &linha, const QString &campo)
{
    // The number is filled in by its own arg call and the two texts by a joint one, so a "%3"
    // inside the file's line is shown as it is and not taken for a place marker.
    return QStringLiteral("A linha %1 do arquivo (\"%2\") não tem %3 válido.").arg(numero).arg(linha, campo);
}

} // namespace

ImportacaoDeListas::ImportacaoDeListas(TSessao &sessao, MessageService &messages, const QString &programFolder)
    : m_sessao(sessao), m_messages(messages), m_programFolder(programFolder)
{
}

const QList<ImportacaoDeListas::Definicao> &ImportacaoDeListas::Definicoes()
{
    // The values follow the field order of Definicao. Table and column names are pasted into the
    // SQL text as they stand, so they must remain fixed identifiers. The list is built on the
    // first call from kNadaNovo and kMarque, so static initialisers of other source files must not
    // call this.
    static const QList<Definicao> list = {
        {"Termos Liturgia", "ermosLiturgia1", "TabelaItensLiturgia.txt", "TiposItemLiturgia", "Nome", "um termo",
         "Importação de Termos de Ordem de Culto", kNadaNovo, kMarque, Layout::Nome},
        {"Funções", "Funes1", "TabelaFuncoes.txt", "Funcoes", "Nome", "uma função", "Importação de Funções",
         "Não existe nenhuma nova função a ser inserida!", "Marque a(s) função(ões) desejada(s) antes de inserir!",
         Layout::Funcao},
        {"Tipos de Recurso Material", "iposdeRecursoTcnico1", "TabelaTiposRecMaterial.txt", "TiposRecursoTecnico",
         "Nome", "um tipo de recurso material", "Importação de Tipos de Recurso Material",
         "Não existe nenhum tipo de recurso material novo a ser inserido!",
         "Marque o(s) tipo(s) de recurso material desejado(s) antes de inserir!", Layout::TipoRecurso},
        {"Temas", "emas2", "TabelaTemas.txt", "Temas", "Tema", "um tema", "Importação de Temas", kNadaNovo, kMarque,
         Layout::Nome},
        {"Palavras-Chave", "PalavrasChave2", "TabelaPalavrasChave.txt", "PalavrasChave", "PalavraChave",
         "uma palavra-chave", "Importação de Palavras-Chave", kNadaNovo, kMarque, Layout::Nome},
        {"Tipos de Evento", "iposdeEvento2", "TabelaTiposEvento.txt", "TiposEvento", "Nome", "um termo",
         "Importação de Tipos de Evento", "Não existe nenhum tipo evento novo a ser inserido!",
         "Marque o tipo de evento desejado antes de inserir!", Layout::TipoEvento},
    };
    return list;
}

QString ImportacaoDeListas::LocalizaArquivo(const Definicao &d)
{
    // Nothing is put between the two parts, so the folder must come with its trailing separator.
    const QString standard = m_programFolder + d.arquivo;
    if (QFileInfo(standard).isFile())
        return standard;
    const QString question = QStringLiteral(
        "O arquivo \"%1\" não foi encontrado na pasta  \"%2\". Você poderá procurá-lo em outra pasta ou criar um "
        "outro arquivo texto (NomeDoArquivo.txt), onde cada linha deverá conter %3 e escolhê-lo em outro momento para "
        "importação. Deseja localizar o arquivo \"%1\"  em outra pasta ou o arquivo criado por você?")
                                 .arg(d.arquivo, m_programFolder, d.item);
    if (m_messages.MessageDlg(question, MessageService::DlgType::Confirmation,
                              MessageService::mbYes | MessageService::mbNo)
        != MessageService::mrYes)
        return QString();
    const QString chosen = m_messages.OpenFileName(QString(), m_programFolder, QStringLiteral("Arquivos Texto (*.txt)"));
    return QFileInfo(chosen).isFile() ? chosen : QString();
}

QStringList ImportacaoDeListas::LeLinhas(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (QString &line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    // A final line end makes split yield an empty last piece, which is no line of its own. An
    // empty file therefore gives no lines.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Columns are character positions from 1, as the shipped files lay them out.
ImportacaoDeListas::Candidato ImportacaoDeListas::Analisa(Layout layout, const QString &linha, int numero)
{
    // Where the line ends early, left and mid return shorter or empty text, so a short line fails
    // a check below or ends up without a name instead of being read out of range.
    Candidato c;
    c.linha = numero;
    switch (layout) {
    case Layout::Nome:
        c.nome = linha;
        break;
    // " 3Leitor" gives TipoFuncao 3 and the name "Leitor". Without a number toInt yields 0, which
    // is stored as well, but erro keeps Insere from using it.
    case Layout::Funcao: {
        c.nome = linha.mid(2);
        bool ok = false;
        const int tipo = linha.left(2).trimmed().toInt(&ok);
        c.colunas.insert(QStringLiteral("TipoFuncao"), tipo);
        if (!ok)
            c.erro = erroDaLinha(numero, linha, QStringLiteral("um tipo de função (colunas 1 e 2)"));
        break;
    }
    // "2SProjetor" gives CodGrupoRecurso 2, Compartilhavel "S" and the name "Projetor".
    case Layout::TipoRecurso: {
        c.nome = linha.mid(2);
        bool ok = false;
        const int grupo = linha.left(1).toInt(&ok);
        const QString compartilhavel = linha.mid(1, 1);
        c.colunas.insert(QStringLiteral("CodGrupoRecurso"), grupo);
        c.colunas.insert(QStringLiteral("Compartilhavel"), compartilhavel);
        if (!ok)
            c.erro = erroDaLinha(numero, linha, QStringLiteral("um código de grupo (coluna 1)"));
        else if (compartilhavel != QLatin1String("S") && compartilhavel != QLatin1String("N"))
            c.erro = erroDaLinha(numero, linha, QStringLiteral("\"S\" ou \"N\" na coluna 2"));
        break;
    }
    // "S119:30001:30Culto" gives Semanal "S", day "1", time 19:30, duration "001:30" and the name
    // "Culto". A first column other than "S" counts as "N" and is no error.
    case Layout::TipoEvento: {
        c.nome = linha.mid(13);
        const QTime horario = QTime::fromString(linha.mid(2, 5), QStringLiteral("hh:mm"));
        // Jet keeps a time of day on its zero date.
        c.colunas.insert(QStringLiteral("Semanal"), linha.left(1) == QLatin1String("S") ? "S" : "N");
        // At most one character, so comparing it as text with "1" and "7" below is a true range
        // test. A blank day is accepted and becomes a null value.
        const QString dia = linha.mid(1, 1).trimmed();
        c.colunas.insert(QStringLiteral("DiaDaSemana"), dia.isEmpty() ? QVariant() : QVariant(dia));
        c.colunas.insert(QStringLiteral("HorarioPadrao"),
                         horario.isValid() ? QVariant(QDateTime(QDate(1899, 12, 30), horario)) : QVariant());
        c.colunas.insert(QStringLiteral("DuracaoPadrao"), linha.mid(7, 6).trimmed());
        if (!horario.isValid())
            c.erro = erroDaLinha(numero, linha, QStringLiteral("um horário padrão (colunas 3 a 7, \"hh:mm\")"));
        else if (!dia.isEmpty() && (dia < QLatin1String("1") || dia > QLatin1String("7")))
            c.erro = erroDaLinha(numero, linha, QStringLiteral("um dia da semana de 1 a 7 (coluna 2)"));
        break;
    }
    }
    return c;
}

QList<ImportacaoDeListas::Candidato> ImportacaoDeListas::Candidatos(const Definicao &d, const QStringList &linhas)
{
    QSet<QString> existing;
    const JetRecordset rows = m_sessao.Conexao().Query(QStringLiteral("SELECT %1 FROM %2").arg(d.coluna, d.tabela));
    for (int r = 0; r < rows.RecordCount(); ++r)
        existing.insert(chave(rows.value(r, 0).toString()));
    QList<Candidato> candidates;
    QSet<QString> offered;
    for (int i = 0; i < linhas.size(); ++i) {
        // A blank line names nothing: it is never offered.
        if (linhas.at(i).trimmed().isEmpty())
            continue;
        // The index counts skipped blank lines too, so the number in an error message matches the
        // file. An entry with an error is still offered.
        Candidato c = Analisa(d.layout, linhas.at(i), i + 1);
        if (chave(c.nome).isEmpty() || existing.contains(chave(c.nome)) || offered.contains(c.nome))
            continue;
        offered.insert(c.nome);
        candidates << c;
    }
    return candidates;
}

QList<ImportacaoDeListas::Candidato> ImportacaoDeListas::Inicia(const Definicao &d)
{
    if (!m_sessao.Permissoes().PodeAcessarProcesso(QStringLiteral("Utilitários - Importar informações")))
        return {};
    const QString file = LocalizaArquivo(d);
    if (file.isEmpty())
        return {};
    QList<Candidato> candidates;
    // Candidatos queries the table and can throw DbError. Its message is shown here and the return
    // skips the one about nothing new, which would be untrue after a failed query.
    try {
        candidates = Candidatos(d, LeLinhas(file));
    } catch (const DbError &error) {
        m_messages.ShowMessage(error.message());
        return {};
    }
    if (candidates.isEmpty())
        m_messages.ShowMessage(d.nadaNovo);
    return candidates;
}

bool ImportacaoDeListas::Insere(const Definicao &d, const QList<Candidato> &escolhidos)
{
    if (escolhidos.isEmpty()) {
        m_messages.ShowMessage(d.marque);
        return false;
    }
    // Checked before the transaction starts: one faulty entry refuses the whole choice, and only
    // the first reason found is shown.
    for (const Candidato &c : escolhidos)
        if (!c.erro.isEmpty()) {
            m_messages.ShowMessage(c.erro + QStringLiteral(" Nenhum item foi inserido."));
            return false;
        }
    JetConnection &db = m_sessao.Conexao();
    try {
        JetTransaction::Run(db, [&] {
            for (const Candidato &c : escolhidos) {
                QVariantMap values = c.colunas;
                values.insert(d.coluna, c.nome);
                // Columns and parameters come from the same key list, so they cannot get out of
                // step. A function gives "INSERT INTO Funcoes (Nome, TipoFuncao) VALUES (:Nome,
                // :TipoFuncao)", with the map supplying the value of each name.
                QStringList names = values.keys();
                QStringList params;
                for (const QString &name : names)
                    params << QLatin1Char(':') + name;
                db.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(d.tabela, names.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))),
                           values);
            }
        });
    } catch (const DbError &error) {
        // The added sentence holds only while the inserts share a single Run, which has to undo
        // the earlier ones when a DbError passes through it.
        m_messages.ShowMessage(error.message() + QStringLiteral(" Nenhum item foi inserido."));
        return false;
    }
    return true;
}
