#pragma once

#include "mainwindow/nodes/TBasicNode.h"

#include <QString>

// A person, physical or legal.
class TParticipante : public TBasicNode
{
public:
    TParticipante(quint8 nodeType, const QString &nome, const QString &email, const QString &enderecoCompleto, const QString &obs, const QString &tel, const QString &sexo, const QString &tipoPessoa, int codigo)
        : TBasicNode(nodeType, nome, codigo)
        , m_Tel(tel)
        , m_Email(email)
        , m_Obs(obs)
        , m_EnderecoCompleto(enderecoCompleto)
        , m_Sexo(sexo)
        , m_TipoPessoa(tipoPessoa)
    {
    }

    const QString &Tel() const { return m_Tel; }
    const QString &Email() const { return m_Email; }
    const QString &Obs() const { return m_Obs; }
    const QString &EnderecoCompleto() const { return m_EnderecoCompleto; }
    const QString &Sexo() const { return m_Sexo; }
    const QString &TipoPessoa() const { return m_TipoPessoa; }
    void SetTel(const QString &value) { m_Tel = value; }
    void SetEmail(const QString &value) { m_Email = value; }
    void SetObs(const QString &value) { m_Obs = value; }
    void SetEnderecoCompleto(const QString &value) { m_EnderecoCompleto = value; }
    void SetSexo(const QString &value) { m_Sexo = value; }
    void SetTipoPessoa(const QString &value) { m_TipoPessoa = value; }

private:
    QString m_Tel;
    QString m_Email;
    QString m_Obs;
    QString m_EnderecoCompleto;  // full address
    QString m_Sexo;  // "M"/"F"
    QString m_TipoPessoa;  // "F" physical, "J" legal person
};
