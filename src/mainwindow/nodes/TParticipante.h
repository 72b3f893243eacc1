#pragma once

#include "mainwindow/navigation/PooledObject.h"
#include "mainwindow/nodes/TBasicNode.h"

#include <QString>

// A person, physical or legal. A tree may hold 100,000 of them: the node
// keeps what the tree and its actions ask of it (name, code, sex and type,
// the last two one-letter codes) and how its caption shows the person, the
// caption itself made only when the tree shows it; the person's page reads
// the rest of her record.
class TParticipante : public TBasicNode, public PooledObject<TParticipante>
{
public:
    // What a caption shows after the name: the age, " (42)" or " (?)" when
    // unknown, and the bond, " [Membro]", each when the list shows it.
    struct FormaDaLegenda
    {
        bool comIdade = false;
        int idade = 0;
        bool comVinculo = false;
        QString vinculo;
    };

    TParticipante(quint8 nodeType, const QString &nome, const QString &sexo, const QString &tipoPessoa, int codigo);
    TParticipante(quint8 nodeType, const QString &nome, const QString &sexo, const QString &tipoPessoa, int codigo,
                  FormaDaLegenda forma);

    QString Sexo() const { return Letra(m_Sexo); }
    QString TipoPessoa() const { return Letra(m_TipoPessoa); }
    void SetSexo(const QString &value) { m_Sexo = codigoDe(value); }
    void SetTipoPessoa(const QString &value) { m_TipoPessoa = codigoDe(value); }

    // The name, then the age and the bond as the list that made the node shows them.
    QString Legenda() const override;
    static QString Legenda(const QString &nome, const FormaDaLegenda &forma);
    // The text of a one-letter code; an ASCII letter's is shared by all who ask.
    static QString Letra(char16_t codigo);

private:
    static char16_t codigoDe(const QString &letra);

    char16_t m_Sexo;        // "M"/"F"
    char16_t m_TipoPessoa;  // "F" physical, "J" legal person
    bool m_ComIdade;
    bool m_ComVinculo;
    int m_Idade;
    QString m_Vinculo;
};
