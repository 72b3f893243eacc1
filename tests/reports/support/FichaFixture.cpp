/*
 * Fills a test database with people and what hangs on them, one insert per helper. The constructor
 * names the tables, seeds two relation types and must have run before any helper. The code pessoa
 * returns is what the other helpers take to attach relations, movements, history, teams,
 * qualifications and notes. Lookup rows are given by name: codigo finds the row or creates it, so
 * tests needn't prepare types, teams or functions first.
 */
#include "FichaFixture.h"

#include "core/db/StoredDate.h"

FichaFixture::FichaFixture()
{
    Cria({"Participantes", "EstadosCivis", "GrausDeInstrucao", "FormasTratamento", "Anotacoes", "Movimentacoes",
          "TiposMovimento", "Relacionamentos", "TiposRelacionamento", "Historico", "TiposHistorico", "Equipes",
          "EquipesXParticipantes", "Funcoes", "TiposFuncao", "ParticipanteXFuncoes", "TiposEvento", "Eventos",
          "GruposRecursoTecnico", "TiposRecursoTecnico", "RecursosTecnicos", "GruposTarefa", "TiposTarefa", "Tarefas"},
         [](JetConnection &db) {
             // The spouse's relation is named by the relative's sex and side.
             db.Execute("INSERT INTO TiposRelacionamento (Codigo, OrigemM, OrigemF, DestinoM, DestinoF) "
                        "VALUES (8, 'Marido', 'Esposa', 'Esposo', 'Cônjuge')");
             // relacao takes the type as a bare code, so 8 and 1 are the values tests pass. With
             // type 1, a male origin reads 'Pai' and a female destination 'Filha'.
             db.Execute("INSERT INTO TiposRelacionamento (Codigo, OrigemM, OrigemF, DestinoM, DestinoF) "
                        "VALUES (1, 'Pai', 'Mãe', 'Filho', 'Filha')");
         });
    settings.SetNomeIgreja(QStringLiteral("Igreja da Colina"));
}

// Inserts the row with its defaults, then runs one UPDATE per entry of colunas, so a given value
// wins over the default. Nz turns the NULL maximum of an empty table into 0, making the first code
// 1.
int FichaFixture::pessoa(const QString &nome, const QVariantMap &colunas)
{
    const int c = count("SELECT Nz(Max(Codigo), 0) + 1 FROM Participantes");
    exec("INSERT INTO Participantes (Codigo, Nome, TipoPessoa, Sexo, CodVinculo, Ativo) VALUES (:c, :n, 'F', 'M', 'M', 'S')",
         {{"c", c}, {"n", nome}});
    for (auto i = colunas.begin(); i != colunas.end(); ++i) {
        // A plain QDate is stored as midnight of that day; other types, QDateTime included, pass
        // unchanged.
        const QVariant v = i.value().typeId() == QMetaType::QDate
                               ? QVariant(StoredDate::wallClock(i.value().toDate(), QTime(0, 0)))
                               : i.value();
        // A parameter can't stand for a column name, so the key goes into the SQL text and must be
        // a real column. Codigo must not be among the keys, because later updates and the returned
        // value still use c.
        exec(QStringLiteral("UPDATE Participantes SET %1 = :v WHERE Codigo = :c").arg(i.key()), {{"v", v}, {"c", c}});
    }
    return c;
}

// Finds a row by Nome or creates it. The columns in mais count only on creation: an existing row
// keeps its own, even when they differ.
int FichaFixture::codigo(const QString &tabela, const QString &nome, const QVariantMap &mais)
{
    const QVariant existente = db().Scalar(QStringLiteral("SELECT Codigo FROM %1 WHERE Nome = :n").arg(tabela), {{"n", nome}});
    if (existente.isValid() && !existente.isNull())
        return existente.toInt();
    QStringList colunas{QStringLiteral("Nome")}, valores{QStringLiteral(":n")};
    QVariantMap params{{"n", nome}};
    for (auto i = mais.begin(); i != mais.end(); ++i) {
        colunas << i.key();
        // The map is sorted by key, so a new team gives "(Nome,CodEquipePai,TipoEquipe) VALUES
        // (:n,:CodEquipePai,:TipoEquipe)". A key "n" would replace the name's parameter.
        valores << QLatin1Char(':') + i.key();
        params.insert(i.key(), i.value());
    }
    exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, colunas.join(','), valores.join(',')), params);
    return int(db().LastInsertCode());
}

void FichaFixture::relacao(int de, int para, int tipo)
{
    exec("INSERT INTO Relacionamentos (CodOrigem, CodDestino, CodTipoRelacionamento) VALUES (:o, :d, :t)",
         {{"o", de}, {"d", para}, {"t", tipo}});
}

void FichaFixture::movimento(int pessoa, const QDate &data, const QString &sentido, const QString &tipo,
                             const QString &igreja, const QString &pastor)
{
    // The direction is stored in the movement too, so the row holds the one passed here even if
    // the type already existed with another.
    const int t = codigo("TiposMovimento", tipo, {{"Sentido", sentido}});
    exec("INSERT INTO Movimentacoes (CodParticipante, CodTipoMov, Data, Sentido, Igreja, Pastor) "
         "VALUES (:p, :t, :d, :s, :i, :a)",
         {{"p", pessoa}, {"t", t}, {"d", StoredDate::wallClock(data, QTime(0, 0))}, {"s", sentido}, {"i", igreja},
          {"a", pastor}});
}

void FichaFixture::historico(int pessoa, const QDate &data, const QString &tipo, const QString &complemento)
{
    const int t = codigo("TiposHistorico", tipo);
    exec("INSERT INTO Historico (CodParticipante, CodTipoHistorico, Data, Complemento) VALUES (:p, :t, :d, :c)",
         {{"p", pessoa}, {"t", t}, {"d", StoredDate::wallClock(data, QTime(0, 0))}, {"c", complemento}});
}

void FichaFixture::membro(int pessoa, const QString &equipe, const QString &funcao)
{
    const int e = codigo("Equipes", equipe, {{"TipoEquipe", "M"}, {"CodEquipePai", 0}});
    // Without a name the column stays NULL; calling codigo here would create a function with an
    // empty name.
    const QVariant f = funcao.isEmpty() ? QVariant() : QVariant(codigo("Funcoes", funcao));
    exec("INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante, CodFuncao) VALUES (:e, :p, :f)",
         {{"e", e}, {"p", pessoa}, {"f", f}});
}

void FichaFixture::qualificacao(int pessoa, const QString &tipo, const QString &funcao)
{
    // TiposFuncao gets its code explicitly, which codigo doesn't do. With a highest code of 3, a
    // new type becomes 4; a second call with the same name computes 5, leaves it unused and reads
    // 4 back.
    const int t = count("SELECT Nz(Max(Codigo), 0) + 1 FROM TiposFuncao");
    if (count("SELECT Count(*) FROM TiposFuncao WHERE Nome = :n", {{"n", tipo}}) == 0)
        exec("INSERT INTO TiposFuncao (Codigo, Nome, Grupo) VALUES (:c, :n, 1)", {{"c", t}, {"n", tipo}});
    const int codTipo = count("SELECT Codigo FROM TiposFuncao WHERE Nome = :n", {{"n", tipo}});
    const int f = codigo("Funcoes", funcao, {{"TipoFuncao", codTipo}});
    exec("INSERT INTO ParticipanteXFuncoes (CodParticipante, CodFuncao) VALUES (:p, :f)", {{"p", pessoa}, {"f", f}});
}

void FichaFixture::anotacao(int pessoa, const QString &usuario, const QString &texto)
{
    exec("INSERT INTO Anotacoes (CodParticipante, UserName, Anotacoes) VALUES (:p, :u, :a)",
         {{"p", pessoa}, {"u", usuario}, {"a", texto}});
}
