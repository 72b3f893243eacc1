/*
 * Builds a fixed scene of classes, a cell, people and attendance, all in the constructor, through
 * the same small insert helpers that tests can call to add more. Settings, functions and history
 * types come first, then teams, people, memberships and the attendance rows that refer to them.
 * Codes are chosen by the caller, so tests can name rows by the constants of the class. Dates
 * without a time are stored through StoredDate::wallClock.
 */
#include "RelatTurmasFixture.h"

#include "core/db/StoredDate.h"

RelatTurmasFixture::RelatTurmasFixture()
{
    Cria({"Participantes", "Equipes", "EquipesXParticipantes", "DiasTurma", "PresencaClasse", "AulasEReunioes",
          "LiderancaAulasEReunioes", "TemasEstudados", "Bibliografias", "Funcoes", "Historico", "TiposHistorico",
          "HistoricoMultiplicacaoCelula", "RecursosTecnicos", "EstadosCivis", "GrausDeInstrucao", "Movimentacoes",
          "TiposEvento", "Eventos", "GruposRecursoTecnico", "TiposRecursoTecnico", "GruposTarefa", "TiposTarefa", "Tarefas"});
    settings.SetNomeIgreja(QStringLiteral("Igreja da Colina"));
    settings.SetNomeCelulaSingular(QStringLiteral("Célula"));
    settings.SetNomeCelulaPlural(QStringLiteral("Células"));
    settings.SetGeneroCelula(QStringLiteral("F"));
    settings.AplicaGeneroCelula();
    // The setting, the TiposHistorico row with code 40 and Rui's history item must carry the same
    // code, or his leaving is not recognisable as one.
    settings.SetCodTipoHistoricoSaidaDeTreinamento(kSaidaDeTurma);
    // Codes 30 and 31 are kProfessor and kLider, written out in the SQL; change them together.
    exec("INSERT INTO Funcoes (Codigo, Nome, TipoFuncao) VALUES (30, 'Professora', 1), (31, 'Líder', 1)");
    exec("INSERT INTO TiposHistorico (Codigo, Nome) VALUES (40, 'Saída de turma de escola bíblica')");
    // The teams form a tree: the church at the root with parent 0, the school and the cell under
    // it, and the two classes under the school.
    equipe(1, QStringLiteral("Igreja"), QStringLiteral("O"), 0);
    equipe(kEscola, QStringLiteral("Escola Bíblica"), QStringLiteral("G"), 1);
    // Weekdays are text counted from Sunday as 1, so "1" is Sunday and the cell's "4" is
    // Wednesday.
    equipe(kJovens, QStringLiteral("Jovens"), QStringLiteral("U"), kEscola, QStringLiteral("1"));
    equipe(kAdultos, QStringLiteral("Adultos"), QStringLiteral("U"), kEscola, QStringLiteral("1"));
    equipe(kCelula, QStringLiteral("Casa de Oração"), QStringLiteral("C"), 1, QStringLiteral("4"));
    pessoa(Ana, QStringLiteral("Ana Souza"), QStringLiteral("M"), QDate(1990, 5, 1));
    pessoa(Joao, QStringLiteral("João Silva"), QStringLiteral("M"), QDate(1985, 1, 1));
    // The namesake differs from the first João in code and in bond (C, not M), so a report that
    // groups by name alone would merge two people.
    pessoa(Joao2, QStringLiteral("João Silva"), QStringLiteral("C"));
    pessoa(Paulo, QStringLiteral("Paulo Mestre"), QStringLiteral("M"));
    pessoa(Vera, QStringLiteral("Vera Lúcia"), QStringLiteral("V"));
    pessoa(Rui, QStringLiteral("Rui Costa"), QStringLiteral("M"));
    pessoa(Lia, QStringLiteral("Lia Nunes"), QStringLiteral("M"));
    // Vera and Rui get no membership row, yet both have attendance below: a visitor and a former
    // student.
    for (int p : {Ana, Joao, Joao2})
        membro(kJovens, p);
    membro(kJovens, Paulo, kProfessor);
    membro(kAdultos, Lia);
    membro(kCelula, Ana);
    membro(kCelula, Joao, kLider);
    // Rui attended while the class was "Adolescentes", then left it.
    historico(Rui, kSaidaDeTurma, QStringLiteral("Adolescentes"));

    // The marks are punctual, Bible and lesson, in that order: Ana was on time, without a Bible,
    // and her empty lesson mark is stored as NULL, unlike the "N" of João (103) a week later.
    presenca(kJovens, Ana, marco(1), "M", "S", "N", "");
    presenca(kJovens, Joao, marco(1));
    presenca(kJovens, Paulo, marco(1), "P");
    presenca(kJovens, Rui, marco(1));
    presenca(kJovens, Ana, marco(8));
    presenca(kJovens, Joao2, marco(8), "M", "N", "N", "N");
    presenca(kJovens, Vera, marco(8), "V");
    presenca(kJovens, Paulo, marco(8), "P");
    presenca(kJovens, Ana, marco(14)); // a Saturday: no column of the sheets
    presenca(kJovens, Ana, marco(15));
    // This is the only row of 22 March, so that Sunday has a record but nobody present. Its other
    // marks stay "S" although he was absent.
    presenca(kJovens, Joao2, marco(22), "M", "S", "S", "S", "N"); // absent
    presenca(kJovens, Joao, marco(29));
    presenca(kJovens, Paulo, marco(29), "P");
    presenca(kJovens, Ana, abril(5));
    presenca(kJovens, Joao, abril(5));
    // On 12 April only a visitor came, and 19 and 26 April have no rows at all.
    presenca(kJovens, Vera, abril(12), "V");
    presenca(kCelula, Ana, marco(4));
    presenca(kCelula, Joao, marco(11), "L");
    exec("INSERT INTO Bibliografias (Codigo, Nome) VALUES (1, 'Revista Jovem 1')");
    // Two topics share one class day, the second without a bibliography. The literal 10 is
    // kJovens.
    exec("INSERT INTO TemasEstudados (Codigo, CodEquipe, Data, Tema, CodBibliografia) VALUES "
         "(1, 10, :d, 'A criação', 1), (2, 10, :d, 'O dilúvio', NULL)",
         {{"d", StoredDate::wallClock(marco(1))}});
    // The lesson of 8 March is led by Paulo (104) as teacher (30), a day on which he also has an
    // attendance row.
    exec("INSERT INTO AulasEReunioes (Codigo, CodEquipe, Data) VALUES (1, 10, :d)", {{"d", StoredDate::wallClock(marco(8))}});
    exec("INSERT INTO LiderancaAulasEReunioes (CodAulaReuniao, CodParticipante, CodFuncao) VALUES (1, 104, 30)");
}

void RelatTurmasFixture::pessoa(int codigo, const QString &nome, const QString &vinculo, const QDate &nascimento)
{
    // Without a valid birth date the column is NULL; here only Ana and the first João have one.
    exec("INSERT INTO Participantes (Codigo, Nome, TipoPessoa, CodVinculo, Ativo, DataNasc) VALUES (:c, :n, 'F', :v, 'S', :d)",
         {{"c", codigo}, {"n", nome}, {"v", vinculo},
          {"d", nascimento.isValid() ? QVariant(StoredDate::wallClock(nascimento)) : QVariant()}});
}

void RelatTurmasFixture::equipe(int codigo, const QString &nome, const QString &tipo, int pai, const QString &diaDaSemana)
{
    // Only type "U" is flagged as Bible school, so the two classes get "S" while the school above
    // them, type "G", gets "N".
    exec("INSERT INTO Equipes (Codigo, Nome, TipoEquipe, CodEquipePai, Ativa, EscolaBiblica, DataInic) "
         "VALUES (:c, :n, :t, :p, 'S', :e, :d)",
         {{"c", codigo}, {"n", nome}, {"t", tipo}, {"p", pai}, {"e", tipo == QLatin1String("U") ? "S" : "N"},
          {"d", StoredDate::wallClock(QDate(2026, 1, 1))}});
    // A team without a weekday gets no DiasTurma row; the others meet at 09:00.
    if (!diaDaSemana.isEmpty())
        exec("INSERT INTO DiasTurma (CodEquipe, DiaDaSemana, Horario) VALUES (:c, :d, '09:00')",
             {{"c", codigo}, {"d", diaDaSemana}});
}

void RelatTurmasFixture::membro(int equipe, int pessoa, int funcao)
{
    // Function 0 stands for a plain member and is stored as NULL.
    exec("INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante, CodFuncao) VALUES (:e, :p, :f)",
         {{"e", equipe}, {"p", pessoa}, {"f", funcao ? QVariant(funcao) : QVariant()}});
}

void RelatTurmasFixture::presenca(int equipe, int pessoa, const QDate &dia, const QString &tipo, const QString &pontual,
                                  const QString &biblia, const QString &licao, const QString &presente)
{
    // Only the lesson mark turns from empty to NULL; the other marks are stored as given.
    exec("INSERT INTO PresencaClasse (CodEquipe, Data, CodParticipante, Presente, Pontual, Biblia, Licao, TipoAluno) "
         "VALUES (:e, :d, :p, :pr, :po, :b, :l, :t)",
         {{"e", equipe}, {"d", StoredDate::wallClock(dia)}, {"p", pessoa}, {"pr", presente}, {"po", pontual},
          {"b", biblia}, {"l", licao.isEmpty() ? QVariant() : QVariant(licao)}, {"t", tipo}});
}

void RelatTurmasFixture::historico(int pessoa, int tipo, const QString &complemento, const QString &complemento2)
{
    // Each item gets the same date, 1 February 2026; the first complement holds the class's name
    // at the time of leaving.
    exec("INSERT INTO Historico (CodParticipante, CodTipoHistorico, Data, Complemento, Complemento2) "
         "VALUES (:p, :t, :d, :c, :c2)",
         {{"p", pessoa}, {"t", tipo}, {"d", StoredDate::wallClock(QDate(2026, 2, 1))}, {"c", complemento},
          {"c2", complemento2}});
}
