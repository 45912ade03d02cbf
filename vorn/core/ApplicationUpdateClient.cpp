/*
 * Defines the destructor out of line, in this one source file.
 */
#include "core/ApplicationUpdateClient.h"

ApplicationUpdateClient::~ApplicationUpdateClient() = default;
