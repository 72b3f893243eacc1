/*
 * Keeps the grade, remark and approval of the students of a class, and imports grades from one
 * spreadsheet per student. Alunos reads and grava writes the same rows, those of the team's
 * members without a function, and the public methods that write check PodeAvaliar first.
 * AprovaAlunos judges the grades stored at that moment, so an import has to come before it to
 * count. PreparaPlanilha and ImportaNotas find a student's file through the same
 * CaminhoDaPlanilha, and attendance figures come from PresencaDaTurma.
 */
#include "teams/AvaliacaoAlunos.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/helpers/TextoPtBr.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/security/TPermissoes.h"
#include "core/security/TSessao.h"
#include "teams/LeitorDePlanilha.h"
#include "teams/PresencaDaTurma.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace {

// A number in tenths, halves to the even neighbour. The value is first
// taken to five decimals, as the user reads it, so that a grade kept in
// single precision (7,05 as 7,0500002) rounds as its decimal text does.
qint64 emDecimos(double valor)
{
    // 7,0500002 becomes 705000, so q is 70 and r is 5000: a tie with q even, which stays at 70
    // tenths. 7,15 gives q 71 with the same tie and goes up to 72, and 6,96 gives q 69 and r 6000,
    // so 70.
    const qint64 v = std::llround(valor * 100000.0);
    const qint64 q = v / 10000, r = v % 10000;
    if (r > 5000 || (r == 5000 && (q % 2) != 0))
        return q + 1;
    return q;
}

// A missing grade therefore counts as zero, and a missing minimum is one that any grade from zero
// up meets.
double numero(const QVariant &v)
{
    return v.isNull() || !v.isValid() ? 0.0 : v.toDouble();
}

// A name becomes part of a file name: no folder separators in it.
QString paraNomeDeArquivo(QString nome)
{
    for (QChar &c : nome)
        if (c == u'/' || c == u'\\' || c == u'\0')
            c = u'_';
    return nome;
}

} // namespace

const QString AvaliacaoAlunos::kPermissao = QStringLiteral("Treinamentos - Avaliar alunos");

// Readers are made through a function held in m_leitorPara, which by default picks one from the
// file's path. It may return null, which leNota handles.
AvaliacaoAlunos::AvaliacaoAlunos(TSessao &sessao, const TMainSettings &settings)
    : m_sessao(sessao), m_settings(settings), m_mensagens(sessao.Mensagens()),
      m_leitorPara([](const QString &caminho) { return LeitorDePlanilha::ParaArquivo(caminho); })
{
}

AvaliacaoAlunos::~AvaliacaoAlunos() = default;

// Members with a function are left out, as they are not being graded. The LEFT JOIN keeps a member
// whose person record is missing. A null grade becomes an invalid QVariant, so "not graded" stays
// distinct from 0.
QVector<AvaliacaoAlunos::Aluno> AvaliacaoAlunos::Alunos(int turma) const
{
    const JetRecordset rs = m_sessao.Conexao().Query(
        QStringLiteral("SELECT DISTINCT EquipesXParticipantes.CodParticipante, Participantes.Nome, "
                       "EquipesXParticipantes.Aprovado, EquipesXParticipantes.Nota, EquipesXParticipantes.Obs "
                       "FROM EquipesXParticipantes LEFT JOIN Participantes ON Participantes.Codigo = "
                       "EquipesXParticipantes.CodParticipante WHERE EquipesXParticipantes.CodEquipe = :t AND "
                       "EquipesXParticipantes.CodFuncao IS NULL ORDER BY Participantes.Nome, EquipesXParticipantes.CodParticipante"),
        {{QStringLiteral("t"), turma}});
    QVector<Aluno> alunos;
    for (int i = 0; i < rs.RecordCount(); ++i)
        alunos.append({rs.value(i, 0).toInt(), rs.text(i, 1), rs.text(i, 2), rs.isNull(i, 3) ? QVariant() : rs.value(i, 3),
                       rs.text(i, 4)});
    return alunos;
}

// Both sides are rounded to tenths before comparing, so 6,96 meets a minimum of 7,0 (70 against
// 70) while 6,94 does not (69 against 70).
bool AvaliacaoAlunos::PassaNota(const QVariant &nota, const QVariant &minima)
{
    return emDecimos(numero(nota)) >= emDecimos(numero(minima));
}

// With no classes held everyone passes, which also avoids dividing by zero. The percentage is not
// rounded: 15 of 20 meets 75, but 2 of 3 (66,66...) does not meet 67.
bool AvaliacaoAlunos::PassaFrequencia(int presencas, int aulas, const QVariant &minima)
{
    return aulas == 0 || double(presencas) * 100.0 / double(aulas) >= numero(minima);
}

QString AvaliacaoAlunos::TextoDaNota(const QVariant &nota)
{
    return nota.isNull() || !nota.isValid() ? QString() : TextoPtBr::Locale().toString(nota.toDouble(), 'f', 1);
}

// Counts in whole tenths and divides each time, so no error builds up along the 101 entries from
// 0,0 to 10,0.
QStringList AvaliacaoAlunos::Notas()
{
    QStringList notas;
    for (int d = 0; d <= 100; ++d)
        notas << TextoDaNota(d / 10.0);
    return notas;
}

// Three outcomes: blank text gives a null double that is still valid, meaning no grade; unreadable
// text or a number outside 0 to 10 gives an invalid QVariant; otherwise the grade. GravaNota
// stores NULL for both of the first two, so a caller must test isValid() before saving, or a
// typing mistake would erase the grade. A dot is taken as the decimal comma, so "7.5" and "7,5"
// are the same.
QVariant AvaliacaoAlunos::NotaDigitada(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return QVariant(QMetaType::fromType<double>());
    bool ok = false;
    const double nota = TextoPtBr::Locale().toDouble(QString(t).replace(QLatin1Char('.'), QLatin1Char(',')), &ok);
    return ok && nota >= 0.0 && nota <= 10.0 ? QVariant(nota) : QVariant();
}

bool AvaliacaoAlunos::PodeAvaliar(int turma) const
{
    return m_sessao.Permissoes().PodeAcessarProcessoHierarquico(kPermissao, turma);
}

// The column name is pasted into the statement, so it may only be a literal from this class; the
// values are bound. The test on CodFuncao leaves alone the rows the same person has in the team
// with a function. A database error is shown to the user and gives false, but an update that
// matches no row still gives true.
bool AvaliacaoAlunos::grava(int turma, int pessoa, const char *coluna, const QVariant &valor)
{
    try {
        m_sessao.Conexao().Execute(QStringLiteral("UPDATE EquipesXParticipantes SET %1 = :v WHERE CodEquipe = :t AND "
                                                  "CodParticipante = :p AND CodFuncao IS NULL")
                                       .arg(QLatin1String(coluna)),
                                   {{QStringLiteral("v"), valor}, {QStringLiteral("t"), turma}, {QStringLiteral("p"), pessoa}});
    } catch (const DbError &e) {
        m_mensagens.Mostra(e.message());
        return false;
    }
    return true;
}

bool AvaliacaoAlunos::AlternaAprovado(int turma, Aluno &aluno, const Criterios &criterios)
{
    if (!PodeAvaliar(turma))
        return false;
    // One active criterion is enough to refuse the change by hand, because the approval is then
    // calculated by AprovaAlunos.
    if (criterios.porNota || criterios.porFrequencia) {
        m_mensagens.Mostra(QStringLiteral(
            "Você não pode cadastrar a aprovação de alunos diretamente no sistema se existem critérios de aprovação por "
            "frequência e/ou por nota. Para aprovar os alunos deverá clicar no botão \"Aprovar\"."));
        return false;
    }
    // Anything other than "S", including an empty value, turns into "S".
    const QString novo = aluno.aprovado == QLatin1String("S") ? QStringLiteral("N") : QStringLiteral("S");
    if (!grava(turma, aluno.pessoa, "Aprovado", novo))
        return false;
    // Changed only after the write succeeded, so the caller's copy does not show an approval that
    // was not stored.
    aluno.aprovado = novo;
    return true;
}

// Only answers whether editing may start. GravaNota does not repeat the spreadsheet test, so the
// caller has to ask here first.
bool AvaliacaoAlunos::PodeEditarNota(int turma, bool criarPlanilha)
{
    if (!PodeAvaliar(turma))
        return false;
    if (criarPlanilha) {
        m_mensagens.Mostra(QStringLiteral(
            "Você não pode cadastrar notas de alunos diretamente no sistema se estiver configurado a turma para "
            "utilizar uma planilha para calcular o resultado. Para importar as notas das planilhas, clique no botão "
            "\"Importa Notas\"."));
        return false;
    }
    return true;
}

// A null and an invalid value both clear the stored grade.
bool AvaliacaoAlunos::GravaNota(int turma, int pessoa, const QVariant &nota)
{
    const QVariant valor = nota.isNull() || !nota.isValid() ? QVariant() : QVariant(nota.toDouble());
    return PodeAvaliar(turma) && grava(turma, pessoa, "Nota", valor);
}

bool AvaliacaoAlunos::GravaObs(int turma, int pessoa, const QString &obs)
{
    // An empty remark is stored as NULL rather than as empty text.
    return PodeAvaliar(turma) && grava(turma, pessoa, "Obs", obs.isEmpty() ? QVariant() : QVariant(obs));
}

int AvaliacaoAlunos::presencas(int turma, int pessoa) const
{
    return PresencaDaTurma(m_sessao, m_settings).NumPresencasAlunoNaTurma(turma, pessoa);
}

int AvaliacaoAlunos::aulas(int turma) const
{
    return PresencaDaTurma(m_sessao, m_settings).NumAulasTurma(turma);
}

// A criterion that is switched off counts as met, so with both off every student is approved. With
// minimums of 7 and 75%, a grade of 8 and 14 presences in 20 classes (70%) gives "N". Earlier
// approvals are overwritten, and a write that fails does not stop the remaining students.
void AvaliacaoAlunos::AprovaAlunos(int turma, const Criterios &criterios)
{
    if (!PodeAvaliar(turma))
        return;
    // The number of classes is the same for the whole group, so it is read once, and only when
    // attendance matters.
    const int n = criterios.porFrequencia ? aulas(turma) : 0;
    for (const Aluno &aluno : Alunos(turma)) {
        const bool nota = !criterios.porNota || PassaNota(aluno.nota, criterios.notaMinima);
        const bool frequencia =
            !criterios.porFrequencia || PassaFrequencia(presencas(turma, aluno.pessoa), n, criterios.frequenciaMinima);
        grava(turma, aluno.pessoa, "Aprovado", nota && frequencia ? QStringLiteral("S") : QStringLiteral("N"));
    }
}

// For a model "Final.xls", student Ana with code 12 and the extension ".xls", the name is
// "Final_Ana_12.xls". The code keeps students of the same name apart. The extension setting has to
// bring its own dot. Changing this pattern, the model's name or the student's name makes
// spreadsheets already created impossible to find.
QString AvaliacaoAlunos::CaminhoDaPlanilha(const QString &modelo, const Aluno &aluno) const
{
    // Accepts either separator. Without one, lastIndexOf gives -1, and adding 1 takes the whole
    // text as the name.
    QString nomeModelo = modelo.mid(std::max(modelo.lastIndexOf(QLatin1Char('/')), modelo.lastIndexOf(QLatin1Char('\\'))) + 1);
    nomeModelo.chop(4);  // ".xls": the model's extension with its dot
    return QDir(m_settings.PastaPlanilhas()).filePath(paraNomeDeArquivo(
        nomeModelo + QLatin1Char('_') + aluno.nome + QLatin1Char('_') + QString::number(aluno.pessoa)
        + m_settings.ExtensaoPlanilhaPadrao()));
}

// Gives the path of the student's spreadsheet, creating it from the model when needed. An empty
// result means there is none, and the user has been told why.
QString AvaliacaoAlunos::PreparaPlanilha(const QString &modelo, const Aluno &aluno)
{
    if (modelo.trimmed().isEmpty()) {
        m_mensagens.Mostra(QStringLiteral(
            "Ainda não existe um modelo de planilha cadastrado para esta turma!Para cadastrar, monte uma planilha modelo "
            "com o cálculo da nota final do aluno salvando-a na pasta \"Pasta de Instalação\\Arquivos\\ModelosPlanilhas\", "
            "clique no nome da turma do lado esquerdo da tela com o botão direito do mouse, clique no menu \"Altera\", e "
            "escolha a planilha criada usando o botão \"...\" ao lado do campo \"Modelo de planilha de avaliação\". Ao "
            "final salve também clicando com o botão direito do mouse no nome da turma, clicando no menu \"Salva\""));
        return {};
    }
    const QString caminho = CaminhoDaPlanilha(modelo, aluno);
    // An existing file is returned untouched, so what was already filled in for the student is
    // kept.
    if (QFileInfo::exists(caminho))
        return caminho;
    // QFile::copy does not create folders, so the target folder has to exist before it.
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    if (!QFile::copy(modelo, caminho)) {
        m_mensagens.Mostra(QStringLiteral("Não foi possível criar a planilha de avaliação para o aluno \"%1\"!").arg(aluno.nome));
        return {};
    }
    return caminho;
}

QString AvaliacaoAlunos::Frequencia(int turma, const Aluno &aluno) const
{
    const int n = aulas(turma);
    // Leaves before the division below, which needs at least one class.
    if (n == 0)
        return QStringLiteral("Nenhuma aula foi realizada ainda nesta turma!");
    const int p = presencas(turma, aluno.pessoa);
    QString percentual = TextoPtBr::Locale().toString(double(p) * 100.0 / double(n), 'f', 2);
    // Strips trailing zeros and then the comma: "87,50" becomes "87,5" and "100,00" becomes "100".
    // The loop ends once the comma is gone, which keeps the zeros of 100 itself.
    while (percentual.contains(QLatin1Char(',')) && (percentual.endsWith(QLatin1Char('0')) || percentual.endsWith(QLatin1Char(','))))
        percentual.chop(1);
    return QStringLiteral("Total de aulas na turma: %1\nTotal de presenças de \"%2\": %3\nFrequência: %4%")
        .arg(n)
        .arg(aluno.nome)
        .arg(p)
        .arg(percentual);
}

// The result cell is checked before the permission. In both refusals feita stays false, and campo
// is filled only when the cell is incomplete, naming the field to correct.
AvaliacaoAlunos::Importacao AvaliacaoAlunos::ImportaNotas(int turma, const QString &modelo, const CelulaDoResultado &celula)
{
    Importacao resultado;
    // Text made only of spaces counts as missing too. When both parts are missing, the row is the
    // one reported.
    const auto vazio = [](const QVariant &v) { return v.isNull() || !v.isValid() || v.toString().trimmed().isEmpty(); };
    if (vazio(celula.linha) || vazio(celula.coluna)) {
        m_mensagens.Mostra(QStringLiteral(
            "Não há célula cadastrada para conter o resultado do aluno! Para importar as notas você precisa cadastrar a "
            "linha e a coluna da célula que calcula o resultado de cada aluno.!"));
        resultado.campo = vazio(celula.linha) ? QStringLiteral("ResultadoPlanilhaLinha") : QStringLiteral("ResultadoPlanilhaColuna");
        return resultado;
    }
    if (!PodeAvaliar(turma))
        return resultado;
    const int linha = celula.linha.toInt(), coluna = celula.coluna.toInt();
    QStringList semPlanilha, naoLidas;
    for (const Aluno &aluno : Alunos(turma)) {
        const QString caminho = CaminhoDaPlanilha(modelo, aluno);
        if (!QFileInfo::exists(caminho)) {
            semPlanilha << QStringLiteral("  - ") + aluno.nome;
            // A student without a spreadsheet loses any earlier grade: it is set to NULL and the
            // name goes into the report.
            grava(turma, aluno.pessoa, "Nota", QVariant());
            continue;
        }
        // A spreadsheet that cannot be read keeps the student's grade as it
        // was; the import goes on with the next one.
        const LeitorDePlanilha::Leitura lida = leNota(caminho, linha, coluna);
        if (!lida.ok) {
            naoLidas << QStringLiteral("  - %1: %2").arg(aluno.nome, lida.erro);
            continue;
        }
        // A result cell that was read but is empty counts as 0, not as "no grade".
        grava(turma, aluno.pessoa, "Nota", lida.valor.isNull() ? 0.0 : lida.valor.toDouble());
    }
    // True even when some students were skipped or could not be read; the report is what tells the
    // caller about them.
    resultado.feita = true;
    resultado.relatorio = relatorioDaImportacao(semPlanilha, naoLidas);
    return resultado;
}

// Turns every problem into a Leitura with ok false and a text for the report. An empty cell stays
// a success with a null value.
LeitorDePlanilha::Leitura AvaliacaoAlunos::leNota(const QString &caminho, int linha, int coluna) const
{
    const std::unique_ptr<LeitorDePlanilha> leitor = m_leitorPara(caminho);
    if (!leitor)
        return {false, {}, QStringLiteral("O formato da planilha \"%1\" não é reconhecido.").arg(caminho)};
    LeitorDePlanilha::Leitura lida = leitor->Celula(caminho, linha, coluna);
    // Tests for exactly a double, so a reader has to deliver numbers in that type: text is
    // refused, and so would an integer QVariant be.
    if (lida.ok && !lida.valor.isNull() && lida.valor.typeId() != QMetaType::Double)
        lida = {false, {}, QStringLiteral("A célula do resultado da planilha \"%1\" não contém um número.").arg(caminho)};
    return lida;
}

// Each list that has names becomes a heading, a blank line and one line per student, with a blank
// line between the two parts. With nothing to tell the report is empty.
QString AvaliacaoAlunos::relatorioDaImportacao(const QStringList &semPlanilha, const QStringList &naoLidas)
{
    QStringList partes;
    if (!semPlanilha.isEmpty())
        partes << (QStringList{QStringLiteral("Os seguintes alunos não possuem planilhas e não tiveram suas notas "
                                              "importadas:"),
                               QString()}
                   + semPlanilha)
                      .join(QLatin1Char('\n'));
    if (!naoLidas.isEmpty())
        partes << (QStringList{QStringLiteral("As planilhas dos seguintes alunos não puderam ser lidas e suas notas não "
                                              "foram importadas:"),
                               QString()}
                   + naoLidas)
                      .join(QLatin1Char('\n'));
    return partes.join(QStringLiteral("\n\n"));
}
