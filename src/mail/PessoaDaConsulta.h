#pragma once

#include "mail/FonteDePessoa.h"

#include "core/db/JetRecordset.h"

#include <QHash>

#include <memory>

class JetConnection;
class TMainSettings;

// One person read by code for the template variables, with what the person
// variables look up beside the columns of Participantes:
// - "SexoPes": "Masculino" or "Feminino" for a physical person ("M"/"F"), else empty;
// - "VincPes": the configured name of the bond (physical codes for a physical
//   person, the organisations' codes for a legal one, empty for any other);
// - "NomeCongrega": the person or church of CodIgreja; "NomeContFamiliar":
//   the family contact; "NomeEstadoCivil", "NomeGrauInstrucao" and
//   "AbrevTratamento": the names of their codes.
// Each reading is its own statement, so no other query can disturb it.
class PessoaDaConsulta : public FonteDePessoa
{
public:
    PessoaDaConsulta() = default;
    // tipoPessoa: "F" physical (recipients typed by hand too), anything else legal.
    static PessoaDaConsulta Le(JetConnection &db, const TMainSettings &settings, int codigo,
                               const QString &tipoPessoa);
    // One row of a result of Cabecalho() with conditions of its own (the
    // letters' people); the person type is the row's TipoPessoa.
    static PessoaDaConsulta DaLinha(const JetRecordset &pessoas, int linha, const TMainSettings &settings);
    // The person statement up to its conditions (Participantes as "P").
    static const QString &Cabecalho();

    bool Existe() const override { return m_numero >= 0 && m_numero < m_linha.RecordCount(); }
    int Codigo() const override { return m_codigo; }
    QVariant Valor(const QString &coluna) const override;

private:
    static PessoaDaConsulta daLinha(const JetRecordset &pessoas, int linha, const TMainSettings &settings,
                                    bool fisica);

    int m_codigo = -9999;
    int m_numero = 0; // the row in m_linha
    // The row as read (its cells are converted only when asked for) and the looked-up texts.
    JetRecordset m_linha;
    std::shared_ptr<const QHash<QString, int>> m_indice;  // column by its name in lower case
    QString m_sexo;
    QString m_vinculo;
};
