/*
 * Creates the four tables in an open database and inserts people into one of them. CriaTabelas has
 * to run once on a fresh database before the first Adiciona, since creating a table that exists
 * fails. The link tables start empty and are filled by whoever needs them.
 */
#pragma once

#include "core/db/JetConnection.h"

#include <QString>
#include <QVariantMap>

// The people tables as far as the people lists read them, and a helper that
// adds one person. Shared by the people tree's tests and its benchmark.
namespace PeopleFixture {

inline void CriaTabelas(JetConnection &db)
{
    db.Execute("CREATE TABLE Participantes (Codigo Integer PRIMARY KEY, Nome Text(50), "
               "NomeEmail Text(30), TamCaixaPostal Integer, Email100 Text(100), EstadoCivil Integer, "
               "CodNivelInstrucao Integer, TipoPessoa Text(1), Sexo Text(1), CodVinculo Text(1), "
               "TipoSang Text(3), EnderecoCompleto Text(100), Bairro Text(50), Cidade Text(50), "
               "UF Text(2), Pais Text(30), Ativo Text(1), LiderFamiliar Text(1), DataNasc DateTime, "
               "DataFalec DateTime, Obs Memo, Tel Text(50), Info1 Text(1), Info2 Text(1), "
               "Doador Text(1), DoadorDeOrgaos Text(1), Congrega Text(1), CodIgreja Integer)");
    db.Execute("CREATE TABLE EquipesXParticipantes (CodEquipe Integer, CodParticipante Integer, CodFuncao Integer)");
    // Spares a lookup by person a scan of the whole link table, which matters once there are many
    // rows.
    db.Execute("CREATE INDEX IdxCodParticipante ON EquipesXParticipantes (CodParticipante)");
    db.Execute("CREATE TABLE ParticipanteXFuncoes (CodParticipante Integer, CodFuncao Integer)");
    db.Execute("CREATE TABLE ArquivosXUsuarios (CodArquivo Integer, CodUsuario Integer, TipoUsuario Text(1))");
}

// Only the code and the name need giving: Pessoa{1, "Ana"} becomes type F, sex M, bond M, active
// S, with both dates null.
struct Pessoa
{
    int codigo;
    QString nome;
    QString tipo = QStringLiteral("F");
    QString sexo = QStringLiteral("M");
    QString vinculo = QStringLiteral("M");
    QVariant nascimento;  // "YYYY-MM-DD 00:00:00" or null
    QVariant falecimento;
    QString ativo = QStringLiteral("S");
};

// The code is the primary key, so a repeated one is refused. Columns not named here, such as
// Congrega, stay null, and the contact data is the same for everyone.
inline void Adiciona(JetConnection &db, const Pessoa &p)
{
    db.Execute("INSERT INTO Participantes (Codigo, Nome, TipoPessoa, Sexo, CodVinculo, DataNasc, "
               "DataFalec, Ativo, Tel, Email100, EnderecoCompleto) VALUES (:c, :n, :t, :s, :v, :dn, "
               ":df, :a, '3333-0000', 'a@b.org', 'Rua A, 1')",
               {{"c", p.codigo}, {"n", p.nome}, {"t", p.tipo}, {"s", p.sexo}, {"v", p.vinculo},
                {"dn", p.nascimento}, {"df", p.falecimento}, {"a", p.ativo}});
}

} // namespace PeopleFixture
