/*
 * Tears down after each test function, harmlessly when Abre never ran.
 */
#include "TesteDeRamo.h"

void TesteDeRamo::cleanup()
{
    m_janela.reset();
    m_banco.reset();
}
