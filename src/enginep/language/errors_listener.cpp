/*
 * Copying or moving a listener carries nothing over: a new object starts afresh, and an assigned
 * one keeps its own state.
 */
#include "vorengine/errors_listener.h"

TVorSpcErrorsListener::TVorSpcErrorsListener(const TVorSpcErrorsListener&) {}
TVorSpcErrorsListener::TVorSpcErrorsListener(TVorSpcErrorsListener&&) noexcept {}
TVorSpcErrorsListener& TVorSpcErrorsListener::operator=(const TVorSpcErrorsListener&) { return *this; }
TVorSpcErrorsListener& TVorSpcErrorsListener::operator=(TVorSpcErrorsListener&&) noexcept { return *this; }
