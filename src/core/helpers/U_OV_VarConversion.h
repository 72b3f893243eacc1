#pragma once

#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QString>

class MessageService;

// The small conversions every part of the system uses: CPF and CNPJ
// formatting, amounts in words, proper-casing of names, Access date literals,
// ages, weekday and month names, "S"/"N" flags and leading zeros. Plain
// functions without state; the formats are Brazilian whatever the machine's
// locale says.
namespace U_OV_VarConversion {

// Documents of people and organisations.
QString FormataCNPJ(const QString &texto);
QString FormataCPF(const QString &texto);

// Amounts in words, in Reais. An amount out of range shows why through
// `messages` and gives an empty text.
QString ValorPorExtenso(double valor, MessageService &messages);
// One group of three digit characters ("115") in words ("Cento e Quinze").
QString MiniExtenso(const QString &tresDigitos);

QString EscolheStr(bool condicao, const QString &a, const QString &b);
// A settings value whose lines each end with "<QL>", as lines ended by CR LF.
QString SeparaLinhasTexto(const QString &valor);

// Names and sentences.
QString PrimeiraLetraDaFraseMaiscula(const QString &texto);
QString PrimeiraLetraMaiscula(const QString &texto);
QString RetornaPrimeiroNome(const QString &texto);

// Dates and times.
QDateTime DataSem2902(int ano, int mes, int dia, int hora, int minuto, int segundo,
                      int milissegundo);
// Completed years at `hoje`; -9999 for an empty birth date.
int IdadeN(const QDate &nascimento, const QDate &hoje);
QString DataParaSQLAccess(const QDateTime &data);
QString DataPorExtenso(const QDate &data);
int NumDiaDaSemana(const QDate &data);
QString DiaDaSemana(int dia, const QString &idioma, const QString &formato);
QString NomeMes(int mes, const QString &idioma, bool capitaliza);
QString TimeToStrHour5(const QDateTime &data);
QString DateTimeToStr16(QChar separador, QChar ordem, const QDateTime &data);

// Flags and marks.
QString SNToSimNao(const QString &sn);
QString ItensPresencaEBD(const QString &sn);
QString BoolToSN(bool valor);
QString BoolToStr1(bool valor);
bool Str1ToBool(const QString &texto);

// Numbers.
QString TrocaVirgulaPorPonto(double numero);
QString TrocaVirgulaPorPontoStr(const QString &texto);
QString CompletaComZerosAEsquerda(const QString &texto, int tamanho);
QString CompletaMesOuDiaComZero(int numero);

// Replacements.
QString TrocaPalavra(const QString &texto, const QString &antiga, const QString &nova);
QString TrocaPalavraNoInicioDaFrase(const QString &texto, const QString &antiga,
                                    const QString &nova);
QString TrocaPalavraNoFimDaFrase(const QString &texto, const QString &antiga,
                                 const QString &nova);
QString TrocaLetraAcentuadaNoInicioDasPalavras(const QString &texto, QChar a, QChar b);
QString TrocaLetraAcentuadaNoMeioDasPalavras(const QString &texto, QChar a, QChar b);

} // namespace U_OV_VarConversion
