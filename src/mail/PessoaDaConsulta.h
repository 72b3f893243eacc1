#pragma once

#include "mail/FonteDePessoa.h"

#include <QVariantMap>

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

    bool Existe() const override { return !m_valores.isEmpty(); }
    int Codigo() const override { return m_codigo; }
    QVariant Valor(const QString &coluna) const override { return m_valores.value(coluna); }

private:
    int m_codigo = -9999;
    QVariantMap m_valores;
};
