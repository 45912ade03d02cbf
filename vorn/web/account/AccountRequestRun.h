#pragma once
// The account requests' run through the request frame: build and read on the
// pool, then the answer listed for the reading result.

#include "web/frame/RequestFrame.h"
#include "web/VornWebClient.h"

template <typename Build, typename Read>
void VornWebClient::runAccountRequest(Build build, Read read, AccountAnswers byResult, AccountAnswer otherwise)
{
    vorn::web::runRequest(this, std::move(build), std::move(read),
                          [this, byResult = std::move(byResult), otherwise](int result) {
                              answerAccountRequest(result, byResult, otherwise);
                          });
}
