/*
 * Holds the codes of one need together with the names to display for it, so that a list can show
 * the need without looking the names up again. The codes identify the need and the names are only
 * carried along: no setter updates the counterpart of what it changes. Whether the need is shared
 * is not stored but read from the function code.
 */
#pragma once

#include <QString>

// One open need of the resource allocation tool: a performer of a song of
// an event needs a resource of one type for one of his functions
// (CodFuncao -1: a shareable type, one resource for all his functions in
// the song).
class TParticFuncaoNaMusica
{
public:
    static constexpr int kCompartilhado = -1;

    // The five codes are all int and the four names all QString, so swapped arguments compile
    // without an error; keep to the order event, song, performer, function, type.
    TParticFuncaoNaMusica(int codEvento, int codMusica, int codParticipante, int codFuncao, int codTipoRecTecnico,
                          const QString &nomeEvento, const QString &nomeMusica, const QString &nomeParticipante,
                          const QString &nomeTipoRecTec)
        : m_CodEvento(codEvento), m_CodMusica(codMusica), m_CodParticipante(codParticipante), m_CodFuncao(codFuncao),
          m_CodTipoRecTecnico(codTipoRecTecnico), m_NomeEvento(nomeEvento), m_NomeMusica(nomeMusica),
          m_NomeParticipante(nomeParticipante), m_NomeTipoRecTec(nomeTipoRecTec)
    {
    }

    int CodEvento() const { return m_CodEvento; }
    int CodMusica() const { return m_CodMusica; }
    int CodParticipante() const { return m_CodParticipante; }
    int CodFuncao() const { return m_CodFuncao; }
    int CodTipoRecTecnico() const { return m_CodTipoRecTecnico; }
    // The names are returned by reference: they last only as long as this object and show later
    // changes made by the setters.
    const QString &NomeEvento() const { return m_NomeEvento; }
    const QString &NomeMusica() const { return m_NomeMusica; }
    const QString &NomeParticipante() const { return m_NomeParticipante; }
    const QString &NomeTipoRecTec() const { return m_NomeTipoRecTec; }
    // Derived at each call, so SetCodFuncao(-1) makes the need shared and any other value makes it
    // tied to one function again.
    bool Compartilhado() const { return m_CodFuncao == kCompartilhado; }

    void SetCodEvento(int value) { m_CodEvento = value; }
    void SetCodMusica(int value) { m_CodMusica = value; }
    void SetCodParticipante(int value) { m_CodParticipante = value; }
    void SetCodFuncao(int value) { m_CodFuncao = value; }
    void SetCodTipoRecTecnico(int value) { m_CodTipoRecTecnico = value; }
    void SetNomeEvento(const QString &value) { m_NomeEvento = value; }
    void SetNomeMusica(const QString &value) { m_NomeMusica = value; }
    void SetNomeParticipante(const QString &value) { m_NomeParticipante = value; }
    void SetNomeTipoRecTec(const QString &value) { m_NomeTipoRecTec = value; }

private:
    int m_CodEvento;
    int m_CodMusica;
    int m_CodParticipante;
    int m_CodFuncao;
    int m_CodTipoRecTecnico;
    QString m_NomeEvento;
    QString m_NomeMusica;
    QString m_NomeParticipante;
    QString m_NomeTipoRecTec;
};
