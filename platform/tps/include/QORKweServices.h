// The knowledgeware services of the host: whether a template is being
// instantiated. IsTemplateInstantiating answers -1 when none is (at start
// and after Reset), another value (the instantiation's stage) while one is.
#pragma once

class QORKweServices {
 public:
  static int IsTemplateInstantiating();
  static void SetTemplateInstantiating(int iStage);
  static void Reset();
};
